/*
 * Carries out a script line by line against a host's engine. Each line is parsed, then executed:
 * commands that act on the game queue events in a shared input and run a frame to deliver them,
 * while queries print an answer without advancing time. The first line that cannot be read, parsed
 * or carried out ends the run with 2; the end of the script or a quit gives 0.
 */
#include "frontends/common/command_runner.h"

#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace vantrel::frontends {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

CommandRunner::CommandRunner(CommandHost& host, std::string error_prefix)
    : host_(host), error_prefix_(std::move(error_prefix)) {}

// The runner does not empty input_ itself. It relies on the host's frame to do so, as
// AppSession::frame does; otherwise a tap would be delivered again in the next frame.
void CommandRunner::run_frame(double dt) { host_.frame(dt, input_); }

// Returns false so that execute can report and give up in a single return statement.
bool CommandRunner::fail(int line_number, const std::string& reason) {
  std::ostream& err = host_.err();
  err << error_prefix_ << ": line " << line_number << ": " << reason << '\n';
  err.flush();
  return false;
}

// Flushed at once, so that a program reading through a pipe sees each answer as it comes.
void CommandRunner::print(const std::string& line) {
  std::ostream& out = host_.out();
  out << line << '\n';
  out.flush();
}

engine::GameObject* CommandRunner::shown_object(const std::string& name) {
  engine::GameObject* found = host_.engine().find_by_name(name);
  return found && found->shown() ? found : nullptr;
}

bool CommandRunner::execute(const Command& command, int line_number) {
  using Kind = Command::Kind;
  // Fetched anew for each command, since a relaunch through AppSession destroys the old engine.
  // After the restart case calls the host, this reference must not be used.
  engine::Engine& engine = host_.engine();
  switch (command.kind) {
    case Kind::Frame: run_frame(command.a); return true;
    case Kind::Wait: {
      // Rounds up to whole frames, so 0.51 s (30.6 frames) runs 31. The small subtraction keeps a
      // division that lands just above a whole number from adding a frame: 0.5 s stays at 30.
      const auto frames = static_cast<long long>(std::ceil(command.a / kFrameSeconds - 1e-6));
      for (long long i = 0; i < frames && !host_.quit_requested(); ++i) run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Tap:
    case Kind::Slide: {
      engine::GameObject* object = shown_object(command.name);
      if (!object) {
        // shown_object gives null for a missing object and a hidden one alike, so a second lookup
        // picks the message.
        const bool exists = engine.find_by_name(command.name) != nullptr;
        return fail(line_number, "no shown object named \"" + command.name + "\"" + (exists ? " (it is hidden)" : ""));
      }
      if (command.kind == Kind::Tap) {
        if (!object->button()) return fail(line_number, "object \"" + command.name + "\" has no button");
        input_.taps.push_back(command.name);
      } else {
        if (!object->slider()) return fail(line_number, "object \"" + command.name + "\" has no slider");
        input_.slides.push_back({command.name, static_cast<float>(command.a)});
      }
      run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Back:
      input_.back = true;
      run_frame(kFrameSeconds);
      return true;
    case Kind::Touch:
    case Kind::Press:
    case Kind::Release: {
      // One pointer: down and up within one frame (touch), or down and up in frames of their own.
      using Pointer = engine::PointerEvent::Kind;
      const auto x = static_cast<float>(command.a), y = static_cast<float>(command.b);
      if (command.kind != Kind::Release && pointer_down_) {
        return fail(line_number, "the pointer is already down: release it first");
      }
      if (command.kind == Kind::Release && !pointer_down_)
        return fail(line_number, "the pointer is not down: press first");
      // The three conditions together queue Down and Up for a touch, Down alone for a press, and
      // Move then Up for a release. The order matters, as the pointer must arrive before it lifts.
      if (command.kind != Kind::Release) input_.pointer.push_back({Pointer::Down, x, y});
      if (command.kind == Kind::Release) input_.pointer.push_back({Pointer::Move, x, y});  // dragged there
      if (command.kind != Kind::Press) input_.pointer.push_back({Pointer::Up, x, y});
      // Only a press leaves the pointer down for later commands; a touch has already lifted it
      // within its own frame.
      pointer_down_ = command.kind == Kind::Press;
      run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Lang: host_.set_language(platform::language_from_tag(command.name)); return true;
    case Kind::Restart:
      pointer_down_ = false;  // the new launch knows of no pointer
      if (!host_.restart()) return fail(line_number, "the game cannot launch again");
      return true;
    case Kind::Current: print("current " + engine.current_name()); return true;
    case Kind::Visible:
      if (!engine.find_by_name(command.name)) return fail(line_number, "no object named \"" + command.name + "\"");
      print("visible " + command.name + (shown_object(command.name) ? " yes" : " no"));
      return true;
    case Kind::Text: {
      engine::GameObject* object = engine.find_by_name(command.name);
      if (!object) return fail(line_number, "no object named \"" + command.name + "\"");
      if (!object->label_widget()) return fail(line_number, "object \"" + command.name + "\" has no label");
      print("text " + command.name + " " + json_string(object->label_widget()->text()));
      return true;
    }
    case Kind::Type: {
      // Only the presence of a focused field is checked here; the text itself travels through the
      // frame's input.
      engine::GameObject* field = engine.focused_field();
      if (!field) return fail(line_number, "no text field has the focus");
      input_.text.push_back({engine::TextInput::Kind::Insert, command.name});
      run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Dump:
      engine.for_each_object([&](engine::GameObject& o) {
        if (!o.shown()) return;
        std::string line = o.name();
        if (const engine::LabelWidget* label = o.label_widget()) {
          line += " text=" + json_string(label->text()) + (label->drawing_enabled() ? " drawn=yes" : " drawn=no");
        }
        print(line);
      });
      return true;
  }
  // Each case above returns, so only a kind without a case gets here, and it fails instead of
  // passing silently.
  return fail(line_number, "command not carried out");
}

int CommandRunner::run(std::istream& script) {
  StreamScriptSource source(script);
  return run(source);
}

int CommandRunner::run(ScriptSource& script) {
  std::string line;
  int line_number = 0;
  // A quit ends the script at once: the lines after it are not read.
  while (!host_.quit_requested()) {
    const ScriptSource::Result read = script.next(line);
    if (read == ScriptSource::Result::End) break;
    // Counted before the result is examined, so an error names the line that caused it, starting
    // from 1.
    ++line_number;
    if (read == ScriptSource::Result::TooLong) {
      fail(line_number, "the line is longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
      return 2;
    }
    if (read == ScriptSource::Result::Failed) {
      std::ostream& err = host_.err();
      err << error_prefix_ << ": " << script.failure() << " (at line " << line_number << ")\n";
      err.flush();
      return 2;
    }
    const ParsedLine parsed = parse_line(line);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
      fail(line_number, error->reason);
      return 2;
    }
    // The parse has succeeded, so the variant holds the optional. An empty one means the line has
    // no command: it still counts as a line, but nothing runs.
    const auto& command = std::get<std::optional<Command>>(parsed);
    if (command && !execute(*command, line_number)) return 2;
  }
  return 0;
}

}  // namespace vantrel::frontends
