#include "frontends/desktop/game_session.h"

#include <filesystem>

#include "engine/settings.h"

namespace vantrel::desktop {

GameSession::GameSession(SessionOptions options, SessionServices services)
    : options_(std::move(options)),
      services_(services),
      device_(options_.language, options_.version),
      random_(options_.seed) {}

GameSession::~GameSession() { engine_.reset(); }

bool GameSession::boot() {
  engine_.reset();
  scenes::reset_process_state();
  if (options_.settings_path.empty()) {
    if (!settings_) settings_ = std::make_unique<engine::MemorySettings>();
  } else {
    // The folder may not exist on a first run; the store reports a write that fails.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(options_.settings_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    settings_ = std::make_unique<engine::FileSettings>(options_.settings_path,
                                                       [this](const std::string& w) { services_.log.error(w); });
  }
  // A new engine starts at full volume, and only tells the audio when that changes.
  services_.audio.set_master_volume(1);
  engine_ = std::make_unique<engine::Engine>(engine::DeviceServices{
      *settings_, random_, services_.log, device_, services_.os, services_.activity, services_.http, services_.audio});
  scenes::register_scenes(*engine_, options_.config);
  const std::string first = options_.scene.empty() ? scenes::kLaunchScene : options_.scene;
  if (!engine_->has_scene(first)) return false;
  engine_->launch(first);
  return true;
}

void GameSession::frame(double dt, engine::FrameInput& input) {
  engine_->frame(static_cast<float>(dt), input);
  input = {};
  services_.os.reap();
}

}  // namespace vantrel::desktop
