/*
 * Runs the game's scenes in an engine built on the fixture's own settings, random source, log and
 * other services, and plays them one frame at a time. Each launch replaces the engine but keeps
 * those services, so a second launch behaves like a restart of the app with its stored settings.
 * Presses, slides and touches are queued as input, and the frame run right after consumes them.
 * The card helpers build on these to flip a card, pass it on and let its timer run out.
 */
#include "game_fixture.h"

#include <algorithm>

#include "game/My_Slider.h"
#include "scenes/app.h"

namespace vantrel::game_tests {
namespace {

constexpr int kMaxAnimationFrames = 240;  // four seconds of 1/60 s: every card animation is shorter

}  // namespace

// The answer function, when set, gets the number of the query counted from 0, so a test can change
// the language between one query and the next.
DeviceLanguage CountingDevice::language() {
  const int query = queries++;
  return answer ? answer(query) : language_value;
}

// Passes the draw on unchanged and keeps its bounds with the result. The list grows until a test
// clears it, even when the source is seeded anew.
int RecordingRandom::uniform_int(int min, int max) {
  const int result = source.uniform_int(min, max);
  draws.push_back({min, max, result});
  return result;
}

// The slider's values are static and would otherwise carry over from one test to the next in the
// same process.
void GameTest::SetUp() { game::My_Slider::reset_process_state(); }

// The engine works on services that are members of the fixture, so it is destroyed while they
// still exist.
void GameTest::TearDown() { engine_.reset(); }

void GameTest::launch(std::string_view scene, std::function<void(engine::Engine&)> extra) {
  launch_only(scene, [extra = std::move(extra)](engine::Engine& e) {
    scenes::register_scenes(e, scenes::AppConfig{});
    // Runs after the app's own scenes are registered. Calling an empty std::function would throw,
    // hence the check.
    if (extra) extra(e);
  });
}

void GameTest::launch_only(std::string_view scene, const std::function<void(engine::Engine&)>& register_scenes) {
  // Without this the assignment below would build the new engine while the old one was still alive
  // on the same services.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(
      engine::DeviceServices{settings, random, log, device, os, activity, http, audio, folding});
  // Set before the launch so that the first scene is recorded too. The list is not cleared here
  // and goes on across launches.
  engine_->on_scene_loaded = [this](const std::string& name) { loads.push_back(name); };
  register_scenes(*engine_);
  engine_->launch(scene);
  ASSERT_EQ(engine_->current_name(), scene);
}

void GameTest::frame(float dt) {
  engine_->frame(dt, input_);
  // Input lasts one frame; left in place, a single tap would press again on every following frame.
  input_ = {};
}

void GameTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) frame(dt);
}

void GameTest::tap(std::string_view name) {
  engine::GameObject& o = object(name);
  // A failure returns before anything is queued, so no frame runs.
  ASSERT_TRUE(o.shown() && o.button()) << "no shown button \"" << name << "\" on \"" << scene() << "\"";
  input_.taps.push_back(o.name());
  frame();
}

void GameTest::touch(float x, float y) {
  input_.pointer.push_back({engine::PointerEvent::Kind::Down, x, y});
  input_.pointer.push_back({engine::PointerEvent::Kind::Up, x, y});
  frame();
}

void GameTest::back() {
  input_.back = true;
  frame();
}

void GameTest::slide(std::string_view name, float value) {
  engine::GameObject& o = object(name);
  ASSERT_TRUE(o.shown() && o.slider()) << "no shown slider \"" << name << "\"";
  input_.slides.push_back({o.name(), value});
  frame();
}

engine::GameObject& GameTest::object(std::string_view name) {
  engine::GameObject* o = engine_->find_by_name(name);
  // An ASSERT cannot be used in a function that returns a value; the exception ends the test as a
  // failure instead.
  if (!o) throw std::runtime_error("no object named \"" + std::string(name) + "\" on \"" + scene() + "\"");
  return *o;
}

std::string GameTest::text(std::string_view name) {
  engine::LabelWidget* label = object(name).label_widget();
  if (!label) throw std::runtime_error("object \"" + std::string(name) + "\" has no label");
  return label->text();
}

game::Off_word& GameTest::game() {
  game::Off_word* component = object("Off_word").find_component<game::Off_word>();
  if (!component) throw std::runtime_error("no Off_word on \"" + scene() + "\"");
  return *component;
}

void GameTest::flip_card() {
  tap("button_flip_card");
  engine::AnimationWidget* turns = object("card").animation_widget();
  for (int i = 0; i < kMaxAnimationFrames && turns->playing(); ++i) frame();
  ASSERT_FALSE(turns->playing()) << "the flip did not end";
}

void GameTest::pass_card() {
  tap("button_left_card");
  // Frames run until the field leaves 0, which shows that the card has turned back and its timer
  // has started.
  for (int i = 0; i < kMaxAnimationFrames && game().time_animation_the_end == 0; ++i) frame();
  ASSERT_EQ(game().time_animation_the_end, 1) << "turning the card back did not start the card timer";
}

void GameTest::deal_card() {
  // A fatal failure inside a helper returns from that helper alone; this wrapper stops the deal as
  // well.
  ASSERT_NO_FATAL_FAILURE(flip_card());
  ASSERT_NO_FATAL_FAILURE(pass_card());
  frame(4.0f);
  frame(0.125f);
}

// Sets up the controller without the real scene: objects with the names the helpers look up, each
// tied by hand to its field.
void build_bare_word(engine::Engine& engine) {
  auto& game = engine.create("Off_word", {}).add<game::Off_word>();
  auto plain = [&engine](const char* name) { return &engine.create(name, {}); };
  auto sound = [&engine](const char* name) {
    engine::GameObject& o = engine.create(name, {});
    o.add_sound(name, 0.1, false);
    return o.sound();
  };
  auto animated = [&engine](const char* name) {
    engine::GameObject& o = engine.create(name, {});
    o.add_animation(true).add_clip({"pulse", 1, true, {}, {}});
    return &o;
  };
  game.replay = plain("replay");
  game.reset = animated("reset");
  game.home = animated("home");
  // Valid only because animated() has already given both objects their animation.
  game.reset_anim = game.reset->animation();
  game.home_anim = game.home->animation();
  game.vantrel_icon = plain("vantrel_icon");
  game.card = plain("card");
  game.glass = plain("glass");
  game.note = plain("note");
  game.black_background = plain("black_background");
  game.button_flip_card = plain("button_flip_card");
  game.button_left_card = plain("button_left_card");
  game.text_back_button = plain("text_back_button");
  game.next_sound = sound("next_sound");
  game.flip_sound = sound("flip_sound");
  game.lock_sound = sound("lock_sound");
  engine::GameObject& word = engine.create("texto_palabra", {});
  word.add_label("");
  game.texto_palabra = word.label();
  engine::GameObject& label = engine.create("number_player", {});
  label.add_label("Player  1");
  game.number_player = label.label();
}

}  // namespace vantrel::game_tests
