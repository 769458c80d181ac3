#pragma once

// One run of the game, the same in every front end: the engine with the application's scenes and
// the front end's services, launched at its first scene. A relaunch (the script's "restart")
// builds a new engine as a new process would: process-wide state is forgotten, a settings file is
// written and read again, settings in memory are kept.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "platform/case_folding.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "platform/settings_store.h"

namespace vantrel::frontends {

// What a session runs: the scenes, the first scene, and how to forget process-wide state.
struct App {
  std::string launch_scene;
  std::function<void(engine::Engine&)> register_scenes;
  std::function<void()> reset_process_state;
};

struct SessionOptions {
  std::uint64_t seed = 0;
  std::string settings_path;  // empty: settings in memory (or the store the services give)
  std::string scene;  // empty: the app's launch scene
  // Creates the settings file's folder at launch (a first run of a window has none yet).
  bool create_settings_folder = false;
};

// The services that outlive a relaunch, owned by the front end.
struct SessionServices {
  platform::DebugLog& log;
  platform::Device& device;
  platform::Os& os;
  platform::ActivityHost& activity;
  platform::HttpClient& http;
  engine::AudioOut& audio;
  const platform::CaseFolding& folding;
  // A store of the front end's own (the page's); null: a file or memory store, as the options say.
  platform::SettingsStore* settings = nullptr;
  // Where the settings file's problems are said (a file that cannot be read or kept), for a front
  // end that shows its user more than its debug log; null: the log, at error level.
  platform::DebugLog* notices = nullptr;
  // Whether a text can be shown; null: every text can.
  const platform::TextCoverage* coverage = nullptr;
};

// The one message for a first scene that does not exist.
std::string unknown_scene_message(std::string_view name);

class AppSession {
 public:
  AppSession(App app, SessionOptions options, SessionServices services);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Launches the game (again); false, with no scene loaded, when the first scene does not exist.
  bool launch();
  engine::Engine& engine() { return *engine_; }
  // Runs one frame with the input, which is then cleared.
  void frame(double dt, engine::FrameInput& input);
  // Waits until the settings changed so far are written (a file is written in the background);
  // false when some are kept in memory only. A program calls it before it ends.
  bool flush_settings();

  // Told the name of every scene loaded, in every engine the session launches.
  std::function<void(const std::string&)> on_scene_loaded;

 private:
  App app_;
  SessionOptions options_;
  SessionServices services_;
  std::string first_scene_;
  engine::SeededRandom random_;
  std::unique_ptr<platform::SettingsStore> own_settings_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace vantrel::frontends
