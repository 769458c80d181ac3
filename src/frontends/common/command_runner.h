#pragma once

// Carries out the driver's command language against a running game. Every front end that runs
// scripts (the headless driver, the desktop window) does so through this one piece, so a command
// means the same everywhere; the front end gives it the game through a small host interface.

#include <istream>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "frontends/common/script.h"
#include "frontends/common/script_source.h"
#include "platform/device_language.h"

namespace vantrel::frontends {

// What a front end lends the command runner.
class CommandHost {
 public:
  virtual ~CommandHost() = default;
  virtual engine::Engine& engine() = 0;
  // Runs one frame of dt seconds with the input, which is then cleared.
  virtual void frame(double dt, engine::FrameInput& input) = 0;
  virtual void set_language(platform::DeviceLanguage language) = 0;
  // Launches the game again, as a new process would; false when it cannot.
  virtual bool restart() = 0;
  // Where answers ("current ...", "text ...") and errors go.
  virtual std::ostream& out() = 0;
  virtual std::ostream& err() = 0;
  // True once the script must end: the game quit, or the front end stopped it.
  virtual bool quit_requested() const = 0;
};

class CommandRunner {
 public:
  // Errors read "PREFIX: line N: reason", so each front end names itself.
  CommandRunner(CommandHost& host, std::string error_prefix);

  // Carries out one command; false (with the reason on the error stream) when it cannot.
  bool execute(const Command& command, int line_number);
  // Runs the script to its end or to a quit; returns the exit status: 0, or 2 on a bad line, a
  // line longer than kMaxScriptLineBytes, or a script that cannot be read to its end.
  int run(ScriptSource& script);
  int run(std::istream& script);
  // One frame of dt seconds with the input gathered so far.
  void run_frame(double dt);

 private:
  bool fail(int line_number, const std::string& reason);
  void print(const std::string& line);
  engine::GameObject* shown_object(const std::string& name);

  CommandHost& host_;
  std::string error_prefix_;
  engine::FrameInput input_;
  bool pointer_down_ = false;  // between a press and its release
};

}  // namespace vantrel::frontends
