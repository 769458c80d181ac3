#include "frontends/desktop/script_runner.h"

#include <cmath>
#include <string>

namespace vantrel::desktop {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

using headless::Command;
using headless::json_string;

ScriptRunner::ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err, std::function<void()> after_frame)
    : session_(session), out_(out), err_(err), after_frame_(std::move(after_frame)) {}

void ScriptRunner::run_frame(double dt) {
  session_.frame(dt, input_);
  if (after_frame_) after_frame_();
}

bool ScriptRunner::fail(int line_number, const std::string& reason) {
  err_ << "script: line " << line_number << ": " << reason << '\n' << std::flush;
  return false;
}

engine::GameObject* ScriptRunner::shown_object(const std::string& name) {
  engine::GameObject* found = session_.engine().find_by_name(name);
  return found && found->shown() ? found : nullptr;
}

bool ScriptRunner::execute(const Command& command, int line_number) {
  using Kind = Command::Kind;
  engine::Engine& engine = session_.engine();
  switch (command.kind) {
    case Kind::Frame:
      run_frame(command.a);
      return true;
    case Kind::Wait: {
      const auto frames = static_cast<long long>(std::ceil(command.a / kFrameSeconds - 1e-6));
      for (long long i = 0; i < frames && !done(); ++i) run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Tap:
    case Kind::Slide: {
      engine::GameObject* object = shown_object(command.name);
      if (!object) {
        const bool exists = engine.find_by_name(command.name) != nullptr;
        return fail(line_number, "no shown object named \"" + command.name + "\"" + (exists ? " (it is hidden)" : ""));
      }
      if (command.kind == Kind::Tap) {
        if (!object->button()) return fail(line_number, "object \"" + command.name + "\" has no button");
        input_.taps.push_back(object);
      } else {
        if (!object->slider()) return fail(line_number, "object \"" + command.name + "\" has no slider");
        input_.slides.emplace_back(object, static_cast<float>(command.a));
      }
      run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Back:
      input_.back = true;
      run_frame(kFrameSeconds);
      return true;
    case Kind::Touch: {
      const auto x = static_cast<float>(command.a), y = static_cast<float>(command.b);
      input_.pointer.push_back({engine::PointerEvent::Kind::Down, x, y});
      input_.pointer.push_back({engine::PointerEvent::Kind::Up, x, y});
      run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Lang:
      session_.device().set_language(platform::language_from_tag(command.name));
      return true;
    case Kind::Restart:
      if (!session_.boot()) return fail(line_number, "the game cannot launch again");
      if (after_frame_) after_frame_();
      return true;
    case Kind::Current:
      out_ << "current " << engine.current_name() << '\n' << std::flush;
      return true;
    case Kind::Visible:
      if (!engine.find_by_name(command.name)) return fail(line_number, "no object named \"" + command.name + "\"");
      out_ << "visible " << command.name << (shown_object(command.name) ? " yes" : " no") << '\n' << std::flush;
      return true;
    case Kind::Text: {
      engine::GameObject* object = engine.find_by_name(command.name);
      if (!object) return fail(line_number, "no object named \"" + command.name + "\"");
      if (!object->label_widget()) return fail(line_number, "object \"" + command.name + "\" has no label");
      out_ << "text " << command.name << ' ' << json_string(object->label_widget()->text()) << '\n' << std::flush;
      return true;
    }
    case Kind::Dump:
      engine.for_each_object([&](engine::GameObject& o) {
        if (!o.shown()) return;
        std::string line = o.name();
        if (const engine::LabelWidget* label = o.label_widget()) {
          line += " text=" + json_string(label->text()) + (label->drawing_enabled() ? " drawn=yes" : " drawn=no");
        }
        out_ << line << '\n';
      });
      out_ << std::flush;
      return true;
  }
  return fail(line_number, "command not carried out");
}

int ScriptRunner::run(std::istream& script) {
  std::string line;
  int line_number = 0;
  while (!done() && std::getline(script, line)) {
    ++line_number;
    const headless::ParsedLine parsed = headless::parse_line(line);
    if (const auto* error = std::get_if<headless::ParseError>(&parsed)) {
      fail(line_number, error->reason);
      return 2;
    }
    const auto& command = std::get<std::optional<Command>>(parsed);
    if (command && !execute(*command, line_number)) return 2;
  }
  return 0;
}

}  // namespace vantrel::desktop
