#include "frontends/common/app_session.h"

#include "engine/settings.h"
#include "frontends/common/settings_file.h"

namespace vantrel::frontends {

std::string unknown_scene_message(std::string_view name) { return "no scene named \"" + std::string(name) + "\""; }

AppSession::AppSession(App app, SessionOptions options, SessionServices services)
    : app_(std::move(app)),
      options_(std::move(options)),
      services_(services),
      first_scene_(options_.scene.empty() ? app_.launch_scene : options_.scene),
      random_(options_.seed) {}

AppSession::~AppSession() { engine_.reset(); }

bool AppSession::launch() {
  const bool relaunch = engine_ != nullptr;
  engine_.reset();
  if (app_.reset_process_state) app_.reset_process_state();
  platform::SettingsStore* settings = services_.settings;
  if (!settings && options_.settings_path.empty()) {
    if (!own_settings_) own_settings_ = std::make_unique<engine::MemorySettings>();
    settings = own_settings_.get();
  } else if (!settings) {
    // What the last launch changed is written before the file is read again.
    own_settings_.reset();
    own_settings_ = open_settings_file(
        options_.settings_path, options_.create_settings_folder,
        [this](const std::string& w) { (services_.notices ? *services_.notices : services_.log).error(w); });
    settings = own_settings_.get();
  }
  engine_ = std::make_unique<engine::Engine>(
      engine::DeviceServices{*settings, random_, services_.log, services_.device, services_.os, services_.activity,
                             services_.http, services_.audio, services_.folding, services_.coverage});
  // A new engine starts at full volume and tells the audio only of changes: after a relaunch the
  // audio (and the driver's output) is told what the new launch starts with, since the last
  // volume it was told may be another.
  if (relaunch) services_.audio.set_master_volume(engine_->master_volume());
  engine_->on_scene_loaded = [this](const std::string& name) {
    if (on_scene_loaded) on_scene_loaded(name);
  };
  app_.register_scenes(*engine_);
  if (!engine_->has_scene(first_scene_)) {
    services_.log.error(unknown_scene_message(first_scene_));
    return false;
  }
  engine_->launch(first_scene_);
  return true;
}

bool AppSession::flush_settings() {
  platform::SettingsStore* settings = services_.settings ? services_.settings : own_settings_.get();
  return !settings || settings->flush();
}

void AppSession::frame(double dt, engine::FrameInput& input) {
  engine_->frame(static_cast<float>(dt), input);
  input = {};
}

}  // namespace vantrel::frontends
