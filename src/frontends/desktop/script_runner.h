#pragma once

// Runs scripts of vantrel-headless's command language against the window's game: the same
// commands with the same meaning, in game time, each frame then shown by the caller.

#include <functional>
#include <istream>
#include <ostream>

#include "engine/engine.h"
#include "frontends/common/app_session.h"
#include "frontends/common/command_runner.h"
#include "frontends/common/fixed_device.h"
#include "frontends/common/script.h"
#include "frontends/desktop/desktop_services.h"

namespace vantrel::desktop {

// The session is the game the shared command runner plays; this adds the window's part.
class ScriptRunner final : private frontends::CommandHost {
 public:
  // after_frame runs after every frame the script makes (to draw it and handle window events).
  ScriptRunner(frontends::AppSession& session, frontends::FixedDevice& device, const DesktopOs& os, std::ostream& out,
               std::ostream& err, std::function<void()> after_frame);

  // Carries out one command; false (with the reason on the error stream) when it cannot.
  bool execute(const frontends::Command& command, int line_number) { return runner_.execute(command, line_number); }
  // Runs the script to its end, to a quit, or to stop(); returns 0, or 2 at a bad line or a
  // script that cannot be read to its end.
  int run(frontends::ScriptSource& script) { return runner_.run(script); }
  int run(std::istream& script) { return runner_.run(script); }
  // Ends the script after the current command (the window was closed).
  void stop() { stopped_ = true; }

 private:
  engine::Engine& engine() override { return session_.engine(); }
  void frame(double dt, engine::FrameInput& input) override;
  void set_language(platform::DeviceLanguage language) override { device_.set_language(language); }
  bool restart() override;
  std::ostream& out() override { return out_; }
  std::ostream& err() override { return err_; }
  bool quit_requested() const override;

  frontends::AppSession& session_;
  frontends::FixedDevice& device_;
  const DesktopOs& os_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<void()> after_frame_;
  bool stopped_ = false;
  frontends::CommandRunner runner_{*this, "script"};
};

}  // namespace vantrel::desktop
