#pragma once

// The headless driver: the real engine and scenes with no window, driven by a script of commands
// and printing every event.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "frontends/headless/command_runner.h"
#include "frontends/headless/recording_services.h"
#include "frontends/headless/script.h"

namespace vantrel::headless {

// What the driver runs: the scenes, the first scene, and how to forget process-wide state.
struct App {
  std::string launch_scene;
  std::function<void(engine::Engine&)> register_scenes;
  std::function<void()> reset_process_state;
};

struct DriverOptions {
  std::string lang = "en";
  std::uint64_t seed = 0;
  std::string settings_path;  // empty: settings in memory
  std::string version;
  std::string scene;  // empty: the launch scene
};

// The driver is the host its command runner plays the game through.
class Driver final : private CommandHost {
 public:
  Driver(DriverOptions options, App app, platform::HttpClient& http, std::ostream& out, std::ostream& err);
  ~Driver() override;
  // Runs the script to its end or to a quit; returns the exit status (0, or 2 on a bad command).
  int run(std::istream& script) { return runner_.run(script); }

  engine::Engine& engine() override { return *engine_; }
  // Carries out one command; false (with the reason on the error stream) when it cannot.
  bool execute(const Command& command, int line_number) { return runner_.execute(command, line_number); }
  bool quit_requested() const override { return os_.quit_requested(); }
  void run_frame(double dt) { runner_.run_frame(dt); }

 private:
  void boot();
  void frame(double dt, engine::FrameInput& input) override;
  void set_language(platform::DeviceLanguage language) override { device_.set_language(language); }
  bool restart() override;
  std::ostream& out() override { return out_; }
  std::ostream& err() override { return err_; }

  DriverOptions options_;
  App app_;
  platform::HttpClient& http_;
  std::ostream& out_;
  std::ostream& err_;
  EventPrinter printer_;
  PrintingLog log_;
  PrintingAudio audio_;
  PrintingOs os_;
  PrintingActivity activity_;
  HeadlessDevice device_;
  engine::SeededRandom random_;
  std::unique_ptr<platform::SettingsStore> settings_;
  std::unique_ptr<engine::Engine> engine_;
  CommandRunner runner_{*this, "driver"};
};

}  // namespace vantrel::headless
