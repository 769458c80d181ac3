#pragma once

// One run of the game: the engine with the real scenes and the desktop's services. A relaunch
// (the script's "restart") builds a new engine as a new process would: process-wide state is
// forgotten, the settings file is read again.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "frontends/desktop/desktop_services.h"
#include "scenes/app.h"

namespace vantrel::desktop {

struct SessionOptions {
  platform::DeviceLanguage language = platform::DeviceLanguage::English;
  std::uint64_t seed = 0;
  std::string settings_path;  // empty: settings in memory
  std::string version;
  std::string scene;  // empty: the launch scene
  scenes::AppConfig config;
};

// The services that outlive a relaunch.
struct SessionServices {
  platform::DebugLog& log;
  DesktopOs& os;
  platform::ActivityHost& activity;
  platform::HttpClient& http;
  engine::AudioOut& audio;
};

class GameSession {
 public:
  GameSession(SessionOptions options, SessionServices services);
  ~GameSession();

  // Launches the game (again); false when the first scene does not exist.
  bool boot();
  engine::Engine& engine() { return *engine_; }
  DesktopDevice& device() { return device_; }
  // Runs one frame with the input, which is then cleared.
  void frame(double dt, engine::FrameInput& input);
  bool quit_requested() const { return services_.os.quit_requested(); }

 private:
  SessionOptions options_;
  SessionServices services_;
  DesktopDevice device_;
  engine::SeededRandom random_;
  std::unique_ptr<platform::SettingsStore> settings_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace vantrel::desktop
