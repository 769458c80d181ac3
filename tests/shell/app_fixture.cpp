/*
 * Runs the real engine frame by frame against recording device services. Presses, touches and the
 * back request gather in input_, which frame() hands to the engine and then clears. launch() has
 * to come before any call that reaches the engine, because engine_ is empty until then. tap(),
 * shown() and text() report a test failure when their object is missing and return a plain value,
 * so a test goes on without touching a null pointer.
 */
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel::testing {

void RecordingActivity::start_activity(const platform::IntentData& intent) {
  if (fail) throw platform::BridgeError("the activity refused to start the intent");
  intents.push_back(intent);
}

DeviceLanguage TestDevice::language() {
  const int query = language_queries++;
  return answer ? answer(query) : language_value;
}

App::App() : settings_(std::make_unique<engine::MemorySettings>()) {}

App::~App() { engine_.reset(); }

void App::use_settings_file(std::string path) {
  settings_path_ = std::move(path);
  settings_ = std::make_unique<engine::FileSettings>(settings_path_, [this](const std::string& w) { log.error(w); });
}

// With a file store the cast gives null and the answer is a static empty map, so the returned
// reference stays valid.
const std::map<std::string, int, std::less<>>& App::stored_values() const {
  static const std::map<std::string, int, std::less<>> none;
  const auto* memory = dynamic_cast<const engine::MemorySettings*>(settings_.get());
  return memory ? memory->values() : none;
}

void App::add_scene(std::string name, std::function<void(engine::Engine&)> build) {
  extra_scenes_.emplace_back(std::move(name), std::move(build));
}

void App::launch(std::string_view scene) {
  // The old engine goes first, before the process-wide state is reset and the settings store it
  // was given is replaced.
  engine_.reset();
  scenes::reset_process_state();
  // A new store on the same path reads back what earlier launches wrote. A memory store is kept,
  // so its values outlive a restart too.
  if (!settings_path_.empty()) use_settings_file(settings_path_);
  engine_ = std::make_unique<engine::Engine>(
      engine::DeviceServices{*settings_, random, log, device, os, activity, *http, audio, folding, coverage});
  // Set before the launch below, so that the first scene is recorded in loads as well.
  engine_->on_scene_loaded = [this](const std::string& name) { loads.push_back(name); };
  scenes::register_scenes(*engine_, config);
  for (const auto& [name, build] : extra_scenes_) engine_->register_scene(name, build);
  engine_->launch(scene);
}

void App::frame(float dt) {
  engine_->frame(dt, input_);
  // Without this reset a press would be delivered again on every later frame.
  input_ = {};
}

void App::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) frame(dt);
}

bool App::tap(std::string_view name) {
  engine::GameObject* object = find(name);
  if (!object || !object->shown() || !object->button()) {
    ADD_FAILURE() << "no shown button named \"" << name << "\" on \"" << scene() << "\"";
    return false;
  }
  input_.taps.push_back(object->name());
  frame();
  return true;
}

void App::touch(float x, float y) {
  input_.pointer.push_back({engine::PointerEvent::Kind::Down, x, y});
  input_.pointer.push_back({engine::PointerEvent::Kind::Up, x, y});
  frame();
}

void App::back() {
  input_.back = true;
  frame();
}

engine::GameObject* App::find(std::string_view name) { return engine_->find_by_name(name); }

bool App::shown(std::string_view name) {
  engine::GameObject* object = find(name);
  if (!object) ADD_FAILURE() << "no object named \"" << name << "\" on \"" << scene() << "\"";
  return object && object->shown();
}

std::string App::text(std::string_view name) {
  engine::GameObject* object = find(name);
  if (!object || !object->label_widget()) {
    ADD_FAILURE() << "no label named \"" << name << "\" on \"" << scene() << "\"";
    return {};
  }
  return object->label_widget()->text();
}

bool App::music_playing() {
  platform::Object* m = music();
  return m && m->sound() && m->sound()->is_playing();
}

}  // namespace vantrel::testing
