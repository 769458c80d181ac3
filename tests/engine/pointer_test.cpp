// A pointer over the scene: buttons act on release over the button pressed, look pressed while
// held, and take no press that began on an earlier screen or right after a screen or overlay
// appeared; sliders follow the pointer at once.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = engine::PointerEvent::Kind;

// "left" (drawn) at 0..200 x 0..200, "right" at 300..500 x 0..200, the slider "count" (3..20) at 100..900
// x 400..500; "Next" loads a scene of the same layout. "overlay" (hidden, but shown in scene "U") covers
// the screen and holds "retry" at 400..600 x 800..900; "badge" (hidden) is a small button at 600..700 x
// 600..700.
void add_scenes(EngineBench& bench) {
  for (const char* scene : {"S", "T", "U"}) {
    bench.engine.register_scene(scene, [&bench, scene](engine::Engine& e) {
      Journal& journal = bench.journal;
      const std::string prefix = std::string(scene) + ":";
      engine::GameObject& left = e.create("left", {0, 0, 200, 200});
      left.add_shape({engine::rgb(0x4A2F6E)});
      left.add_button([&journal, prefix] { journal.add(prefix + "left"); });
      e.create("right", {300, 0, 200, 200}).add_button([&journal, prefix] { journal.add(prefix + "right"); });
      e.create("count", {100, 400, 800, 100}).add_slider(3, 20, 5, true).on_change = [&journal, prefix](float v) {
        journal.add(prefix + "count " + platform::format_number(v));
      };
      engine::GameObject& badge = e.create("badge", {600, 600, 100, 100});
      badge.add_button([&journal, prefix] { journal.add(prefix + "badge"); });
      badge.set_active(false);
      engine::GameObject& overlay = e.create("overlay", {0, 0, 1080, 1920});
      overlay.add_button({});
      overlay.add_child("retry", {400, 800, 200, 100}).add_button([&journal, prefix] {
        journal.add(prefix + "retry");
      });
      overlay.set_active(std::string_view(scene) == "U");
    });
  }
}

// One frame carrying these pointer events.
void events(EngineBench& bench, std::vector<engine::PointerEvent> pointer, float dt = kFrame,
            std::optional<double> real_seconds = {}) {
  engine::FrameInput input;
  input.pointer = std::move(pointer);
  input.real_seconds = real_seconds;
  bench.frame(dt, input);
}

class PointerTest : public EngineTest {
 protected:
  void SetUp() override {
    add_scenes(*this);
    engine.launch("S");
    frame(0.5f);
  }
  void events(std::vector<engine::PointerEvent> pointer, float dt = kFrame) {
    engine_test::events(*this, std::move(pointer), dt);
  }
  void at(Kind kind, float x, float y) { events({{kind, x, y}}); }
  bool pressed(const char* name) { return object(name).button()->pressed; }
};

TEST_F(PointerTest, AButtonActsWhenThePointerGoesUpOverTheButtonItWentDownOn) {
  const struct {
    const char* what;
    std::vector<engine::PointerEvent> frames;  // one event a frame
    std::vector<std::string> expected;
  } cases[] = {
      {"down and up at once", {{Kind::Down, 100, 100}, {Kind::Up, 100, 100}}, {"S:left"}},
      {"moved about on it", {{Kind::Down, 10, 10}, {Kind::Move, 190, 190}, {Kind::Up, 150, 20}}, {"S:left"}},
      {"dragged off", {{Kind::Down, 100, 100}, {Kind::Move, 250, 100}, {Kind::Up, 250, 100}}, {}},
      {"dragged off and back",
       {{Kind::Down, 100, 100}, {Kind::Move, 250, 100}, {Kind::Move, 50, 50}, {Kind::Up, 50, 50}},
       {"S:left"}},
      {"up over another button", {{Kind::Down, 100, 100}, {Kind::Move, 400, 100}, {Kind::Up, 400, 100}}, {}},
      {"down beside, up on it", {{Kind::Down, 250, 100}, {Kind::Move, 100, 100}, {Kind::Up, 100, 100}}, {}},
      {"taken by the system", {{Kind::Down, 100, 100}, {Kind::Cancel, 100, 100}, {Kind::Up, 100, 100}}, {}},
      {"up without a down", {{Kind::Up, 100, 100}}, {}},
  };
  for (const auto& c : cases) {
    journal.clear();
    for (const engine::PointerEvent& e : c.frames) at(e.kind, e.x, e.y);
    EXPECT_EQ(journal.entries, c.expected) << c.what;
    EXPECT_FALSE(pressed("left")) << c.what << ": released";
  }
  // Several events of one frame count in their order.
  journal.clear();
  events({{Kind::Down, 100, 100}, {Kind::Up, 100, 100}, {Kind::Down, 400, 100}, {Kind::Up, 400, 100}});
  EXPECT_THAT(journal.entries, ElementsAre("S:left", "S:right"));
}

TEST_F(PointerTest, AHeldButtonLooksPressedOnlyWhileThePointerIsOverIt) {
  const auto normal = engine.draw_list();
  at(Kind::Down, 100, 100);
  EXPECT_TRUE(pressed("left"));
  EXPECT_EQ(engine.pressed_button(), &object("left"));
  EXPECT_TRUE(engine.draw_list_changed());
  at(Kind::Move, 250, 100);
  EXPECT_FALSE(pressed("left")) << "off the button";
  EXPECT_EQ(engine.draw_list(), normal);
  at(Kind::Move, 100, 100);
  EXPECT_TRUE(pressed("left")) << "back on it";
  EXPECT_NE(engine.draw_list(), normal);
  at(Kind::Up, 100, 100);
  EXPECT_FALSE(pressed("left"));
  EXPECT_EQ(engine.pressed_button(), nullptr);
  EXPECT_EQ(engine.draw_list(), normal);
}

TEST_F(PointerTest, APressedButtonIsDrawnSmallerAndDarkerWithWhatIsOnIt) {
  engine.register_scene("Drawn", [](engine::Engine& e) {
    engine::GameObject& b = e.create("b", {100, 100, 200, 200});
    b.add_shape({engine::rgb(0xC86432), 20});
    b.add_button([] {});
    b.add_child("icon", {150, 150, 100, 100}).add_picture("icon");
  });
  engine.load("Drawn");
  frame();
  frame(0.5f);
  const engine::DrawList normal = engine.draw_list();
  at(Kind::Down, 200, 200);
  const engine::DrawList held = engine.draw_list();
  ASSERT_EQ(held.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_LT(held[i].rect.w, normal[i].rect.w);
    EXPECT_FLOAT_EQ(held[i].rect.center_x(), 200) << "towards the button's centre";
    EXPECT_FLOAT_EQ(held[i].rect.center_y(), 200);
    EXPECT_LT(held[i].color.r, normal[i].color.r);
    EXPECT_EQ(held[i].color.a, normal[i].color.a);
  }
  EXPECT_LT(held[0].radius, normal[0].radius);
}

TEST_F(PointerTest, APressIsNotTakenUntilTheScreenHasShownForThreeTenthsOfASecond) {
  const struct {
    int frames;  // of 1/60 s after the frame that loaded the screen
    bool taken;
  } cases[] = {{1, false}, {10, false}, {17, false}, {18, true}, {40, true}};
  for (const auto& c : cases) {
    engine.load("T");
    frame();
    journal.clear();
    frames(c.frames - 1);
    at(Kind::Down, 100, 100);  // the frame that carries the press is the last of them
    frame(1.0f);
    at(Kind::Up, 100, 100);
    EXPECT_EQ(journal.entries, c.taken ? std::vector<std::string>{"T:left"} : std::vector<std::string>{})
        << c.frames << " frames";
  }
}

TEST_F(PointerTest, APressThatBeganOnAnEarlierScreenIsNotTaken) {
  at(Kind::Down, 100, 100);
  engine.load("T");
  frame();
  frame(1.0f);
  at(Kind::Up, 100, 100);  // the same place on the new screen
  EXPECT_THAT(journal.entries, IsEmpty());
  EXPECT_FALSE(pressed("left"));
  // Nor a drag: the slider of the new screen stays where it is.
  engine.load("S");
  frame();
  frame(1.0f);
  at(Kind::Down, 100, 450);
  engine.load("T");
  frame();
  frame(1.0f);
  at(Kind::Move, 900, 450);
  at(Kind::Up, 900, 450);
  EXPECT_THAT(journal.entries, ElementsAre("S:count 3"));
}

TEST_F(PointerTest, AnOverlayTakesNoPressForThreeTenthsOfASecondAfterItAppears) {
  object("overlay").set_active(true);
  frame();
  at(Kind::Down, 500, 850);
  at(Kind::Up, 500, 850);
  EXPECT_THAT(journal.entries, IsEmpty()) << "too soon after the overlay";
  frame(0.3f);
  at(Kind::Down, 500, 850);
  at(Kind::Up, 500, 850);
  EXPECT_THAT(journal.entries, ElementsAre("S:retry"));
  // A small button that appears on the screen is no overlay: it takes a press at once.
  object("overlay").set_active(false);
  object("badge").set_active(true);
  frame();
  journal.clear();
  at(Kind::Down, 650, 650);
  at(Kind::Up, 650, 650);
  EXPECT_THAT(journal.entries, ElementsAre("S:badge"));
}

TEST_F(PointerTest, AButtonHiddenWhileHeldDoesNotAct) {
  at(Kind::Down, 100, 100);
  object("left").set_active(false);
  frame();
  object("left").set_active(true);
  at(Kind::Up, 100, 100);
  EXPECT_THAT(journal.entries, IsEmpty());
  // Destroyed while held: the release finds nothing to act on.
  at(Kind::Down, 400, 100);
  engine.destroy(object("right"));
  frame();
  at(Kind::Up, 400, 100);
  EXPECT_THAT(journal.entries, IsEmpty());
  EXPECT_EQ(engine.pressed_button(), nullptr);
}

TEST_F(PointerTest, TheSliderFollowsTheDragFromTheMomentThePointerGoesDown) {
  at(Kind::Down, 100, 450);
  EXPECT_THAT(journal.entries, ElementsAre("S:count 3")) << "at once, before the release";
  at(Kind::Move, 900, 450);
  at(Kind::Up, 500, 450);  // let go in the middle
  EXPECT_THAT(journal.entries, ElementsAre("S:count 3", "S:count 20", "S:count 12"));
  // Right after a new screen it takes nothing either.
  engine.load("T");
  frame();
  journal.clear();
  at(Kind::Down, 900, 450);
  at(Kind::Up, 900, 450);
  EXPECT_THAT(journal.entries, IsEmpty());
}

TEST_F(PointerTest, ATapIsAWholeImmediatePressEvenOnANewScreen) {
  engine.load("T");
  frame();
  engine::FrameInput input;
  input.taps.push_back("left");
  frame(kFrame, input);
  EXPECT_THAT(journal.entries, ElementsAre("T:left"));
}

// The launch's first screen follows no earlier screen: no press meant for another can land on it,
// and it takes one in its first frame, on an overlay drawn with it too. A screen after it waits.
TEST(PointerFirstScreen, TheLaunchsFirstScreenTakesAPressFromItsFirstFrame) {
  const struct {
    const char* scene;
    float x, y;
    const char* expected;
  } cases[] = {{"S", 100, 100, "S:left"}, {"U", 500, 850, "U:retry"}};
  for (const auto& c : cases) {
    EngineBench bench;
    add_scenes(bench);
    bench.engine.launch(c.scene);
    events(bench, {{Kind::Down, c.x, c.y}, {Kind::Up, c.x, c.y}});
    EXPECT_THAT(bench.journal.entries, ElementsAre(c.expected)) << c.scene;
  }
  EngineBench bench;
  add_scenes(bench);
  bench.engine.launch("S");
  bench.engine.load("T");
  bench.frame();
  events(bench, {{Kind::Down, 100, 100}, {Kind::Up, 100, 100}});
  EXPECT_THAT(bench.journal.entries, IsEmpty()) << "the second screen, right after it appeared";
}

// A front end caps the game time of a frame after a long still spell (0.25 s): the pause after a
// screen or an overlay appears goes by in the real time the front end reports beside it.
TEST_F(PointerTest, ThePauseAfterANewScreenGoesByInRealTime) {
  const struct {
    const char* what;
    const char* shows;  // "T": a new screen, "overlay": the overlay on this one
    float dt;  // the frame that carries the press
    std::optional<double> real;
    bool taken;
  } cases[] = {
      {"a still screen, then a press", "T", 0.25f, 5.0, true},
      {"a capped frame alone", "T", 0.25f, {}, false},
      {"a capped frame that was short", "T", 0.25f, 0.25, false},
      {"short frames that took long", "T", kFrame, 0.31, true},
      {"an overlay on a still screen", "overlay", 0.25f, 2.0, true},
      {"an overlay, a capped frame alone", "overlay", 0.25f, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    object("overlay").set_active(false);
    engine.load("S");
    frame(0.5f);
    if (std::string_view(c.shows) == "T") {
      engine.load("T");
    } else {
      object("overlay").set_active(true);
    }
    frame();
    journal.clear();
    const float x = std::string_view(c.shows) == "T" ? 100 : 500;
    const float y = std::string_view(c.shows) == "T" ? 100 : 850;
    engine_test::events(*this, {{Kind::Down, x, y}}, c.dt, c.real);
    at(Kind::Up, x, y);
    EXPECT_EQ(journal.entries.size(), c.taken ? 1u : 0u);
  }
}

}  // namespace
}  // namespace vantrel::engine_test
