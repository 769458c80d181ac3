#include "frontends/headless/driver.h"

#include "engine/settings.h"

namespace vantrel::headless {

Driver::Driver(DriverOptions options, App app, platform::HttpClient& http, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      app_(std::move(app)),
      http_(http),
      out_(out),
      err_(err),
      printer_(out),
      log_(printer_),
      audio_(printer_),
      os_(printer_),
      activity_(printer_),
      random_(options_.seed) {
  device_.set_language(platform::language_from_tag(options_.lang));
  device_.set_version(options_.version);
  if (options_.settings_path.empty()) settings_ = std::make_unique<engine::MemorySettings>();
  boot();
}

Driver::~Driver() { engine_.reset(); }

void Driver::boot() {
  const bool relaunch = engine_ != nullptr;
  engine_.reset();
  if (app_.reset_process_state) app_.reset_process_state();
  // A file store is read again at every launch, as a new process would.
  if (!options_.settings_path.empty()) {
    settings_ = std::make_unique<engine::FileSettings>(options_.settings_path,
                                                       [this](const std::string& w) { log_.error(w); });
  }
  engine_ = std::make_unique<engine::Engine>(
      engine::DeviceServices{*settings_, random_, log_, device_, os_, activity_, http_, audio_});
  // A new engine starts at full volume and reports only changes: after a restart the output says
  // what the new launch starts with, since the last volume printed may be another.
  if (relaunch) audio_.set_master_volume(engine_->master_volume());
  engine_->on_scene_loaded = [this](const std::string& name) { printer_.line("scene " + name); };
  app_.register_scenes(*engine_);
  engine_->launch(options_.scene.empty() ? app_.launch_scene : options_.scene);
}

void Driver::frame(double dt, engine::FrameInput& input) {
  engine_->frame(static_cast<float>(dt), input);
  input = {};
}

bool Driver::restart() {
  boot();
  return true;
}

}  // namespace vantrel::headless
