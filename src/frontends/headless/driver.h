#pragma once

// The headless driver: the real engine and scenes with no window, driven by a script of commands
// and printing every event.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "frontends/common/app_session.h"
#include "frontends/common/command_runner.h"
#include "frontends/common/fixed_device.h"
#include "frontends/common/icu_case_folding.h"
#include "frontends/common/script.h"
#include "frontends/headless/recording_services.h"

namespace vantrel::headless {

struct DriverOptions {
  std::string lang = "en";
  std::uint64_t seed = 0;
  std::string settings_path;  // empty: settings in memory
  std::string version;
  std::string scene;  // empty: the launch scene
};

// The driver is the host its command runner plays the game through.
class Driver final : private frontends::CommandHost {
 public:
  Driver(const DriverOptions& options, frontends::App app, platform::HttpClient& http, std::ostream& out,
         std::ostream& err);
  ~Driver() override;
  // Whether the first scene was found and loaded.
  bool launched() const { return launched_; }
  // Runs the script to its end or to a quit, then writes the settings; returns the exit status
  // (0, or 2 on a bad command).
  int run(frontends::ScriptSource& script);
  int run(std::istream& script);
  // Waits until the settings file holds every change made so far.
  void flush_settings() { session_.flush_settings(); }

  engine::Engine& engine() override { return session_.engine(); }
  // Carries out one command; false (with the reason on the error stream) when it cannot.
  bool execute(const frontends::Command& command, int line_number) { return runner_.execute(command, line_number); }
  bool quit_requested() const override { return os_.quit_requested(); }
  void run_frame(double dt) { runner_.run_frame(dt); }

 private:
  void frame(double dt, engine::FrameInput& input) override { session_.frame(dt, input); }
  void set_language(platform::DeviceLanguage language) override { device_.set_language(language); }
  bool restart() override { return session_.launch(); }
  std::ostream& out() override { return out_; }
  std::ostream& err() override { return err_; }

  std::ostream& out_;
  std::ostream& err_;
  EventPrinter printer_;
  PrintingLog log_;
  PrintingAudio audio_;
  PrintingOs os_;
  PrintingActivity activity_;
  frontends::FixedDevice device_;
  frontends::IcuCaseFolding folding_;
  frontends::AppSession session_;
  bool launched_ = false;
  frontends::CommandRunner runner_{*this, "driver"};
};

}  // namespace vantrel::headless
