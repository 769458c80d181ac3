#include "frontends/headless/driver.h"

#include <cmath>

#include "engine/settings.h"

namespace vantrel::headless {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

Driver::Driver(DriverOptions options, App app, platform::HttpClient& http, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      app_(std::move(app)),
      http_(http),
      err_(err),
      printer_(out),
      log_(printer_),
      audio_(printer_),
      os_(printer_),
      activity_(printer_),
      random_(options_.seed) {
  device_.set_language(platform::language_from_tag(options_.lang));
  device_.set_version(options_.version);
  if (options_.settings_path.empty()) settings_ = std::make_unique<engine::MemorySettings>();
  boot();
}

Driver::~Driver() { engine_.reset(); }

void Driver::boot() {
  engine_.reset();
  if (app_.reset_process_state) app_.reset_process_state();
  // A file store is read again at every launch, as a new process would.
  if (!options_.settings_path.empty()) {
    settings_ = std::make_unique<engine::FileSettings>(options_.settings_path,
                                                       [this](const std::string& w) { log_.error(w); });
  }
  engine_ = std::make_unique<engine::Engine>(
      engine::DeviceServices{*settings_, random_, log_, device_, os_, activity_, http_, audio_});
  engine_->on_scene_loaded = [this](const std::string& name) { printer_.line("scene " + name); };
  app_.register_scenes(*engine_);
  engine_->launch(options_.scene.empty() ? app_.launch_scene : options_.scene);
}

void Driver::run_frame(double dt) {
  engine_->frame(static_cast<float>(dt), input_);
  input_ = {};
}

bool Driver::fail(int line_number, const std::string& reason) {
  err_ << "driver: line " << line_number << ": " << reason << '\n';
  err_.flush();
  return false;
}

engine::GameObject* Driver::shown_object(const std::string& name) {
  engine::GameObject* found = engine_->find_by_name(name);
  return found && found->shown() ? found : nullptr;
}

bool Driver::execute(const Command& command, int line_number) {
  using Kind = Command::Kind;
  switch (command.kind) {
    case Kind::Frame:
      run_frame(command.a);
      return true;
    case Kind::Wait: {
      const auto frames = static_cast<long long>(std::ceil(command.a / kFrameSeconds - 1e-6));
      for (long long i = 0; i < frames && !os_.quit_requested(); ++i) run_frame(kFrameSeconds);
      return true;
    }
    case Kind::Tap:
    case Kind::Slide: {
      engine::GameObject* object = shown_object(command.name);
      if (!object) {
        const bool exists = engine_->find_by_name(command.name) != nullptr;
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
      device_.set_language(platform::language_from_tag(command.name));
      return true;
    case Kind::Restart:
      boot();
      return true;
    case Kind::Current:
      printer_.line("current " + engine_->current_name());
      return true;
    case Kind::Visible: {
      if (!engine_->find_by_name(command.name)) return fail(line_number, "no object named \"" + command.name + "\"");
      printer_.line("visible " + command.name + (shown_object(command.name) ? " yes" : " no"));
      return true;
    }
    case Kind::Text: {
      engine::GameObject* object = engine_->find_by_name(command.name);
      if (!object) return fail(line_number, "no object named \"" + command.name + "\"");
      if (!object->label_widget()) return fail(line_number, "object \"" + command.name + "\" has no label");
      printer_.line("text " + command.name + " " + json_string(object->label_widget()->text()));
      return true;
    }
    case Kind::Dump:
      engine_->for_each_object([&](engine::GameObject& o) {
        if (!o.shown()) return;
        std::string line = o.name();
        if (const engine::LabelWidget* label = o.label_widget()) {
          line += " text=" + json_string(label->text()) + (label->drawing_enabled() ? " drawn=yes" : " drawn=no");
        }
        printer_.line(line);
      });
      return true;
  }
  return fail(line_number, "command not carried out");
}

int Driver::run(std::istream& script) {
  if (os_.quit_requested()) return 0;
  std::string line;
  int line_number = 0;
  while (std::getline(script, line)) {
    ++line_number;
    const ParsedLine parsed = parse_line(line);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
      fail(line_number, error->reason);
      return 2;
    }
    const auto& command = std::get<std::optional<Command>>(parsed);
    if (!command) continue;
    if (!execute(*command, line_number)) return 2;
    if (os_.quit_requested()) return 0;
  }
  return 0;
}

}  // namespace vantrel::headless
