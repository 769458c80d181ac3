#pragma once

// Runs scripts of vantrel-headless's command language against the window's game: the same
// commands with the same meaning, in game time, each frame then shown by the caller.

#include <functional>
#include <istream>
#include <ostream>

#include "engine/engine.h"
#include "frontends/desktop/game_session.h"
#include "frontends/headless/script.h"

namespace vantrel::desktop {

class ScriptRunner {
 public:
  // after_frame runs after every frame the script makes (to draw it and handle window events).
  ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err, std::function<void()> after_frame);

  // Carries out one command; false (with the reason on the error stream) when it cannot.
  bool execute(const headless::Command& command, int line_number);
  // Runs the script to its end, to a quit, or to stop(); returns 0, or 2 at a bad line.
  int run(std::istream& script);
  // Ends the script after the current command (the window was closed).
  void stop() { stopped_ = true; }

 private:
  void run_frame(double dt);
  bool fail(int line_number, const std::string& reason);
  engine::GameObject* shown_object(const std::string& name);
  bool done() const { return stopped_ || session_.quit_requested(); }

  GameSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<void()> after_frame_;
  engine::FrameInput input_;
  bool stopped_ = false;
};

}  // namespace vantrel::desktop
