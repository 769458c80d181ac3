// Buttons and sliders: presses land on the topmost shown button, sliders clamp, round and report
// only changes.

#include <gmock/gmock.h>

#include <cmath>
#include <utility>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ButtonsTest : public EngineTest {
 protected:
  // "under" at 0..200, "over" at 100..300 (built later, so drawn above), "far" elsewhere.
  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      for (auto [name, rect] :
           {std::pair{"under", engine::Rect{0, 0, 200, 200}}, std::pair{"over", engine::Rect{100, 100, 200, 200}},
            std::pair{"far", engine::Rect{600, 600, 100, 100}}}) {
        const std::string label = name;
        e.create(name, rect).add_button([this, label] { journal.add(label); });
      }
    });
    engine.launch("S");
    frame(0.5f);  // a pointer press right after a screen appears is not taken
  }
  void touch(float x, float y) {
    engine::FrameInput input;
    input.pointer = {{engine::PointerEvent::Kind::Down, x, y}, {engine::PointerEvent::Kind::Up, x, y}};
    frame(kFrame, input);
  }
  void tap(const std::string& name) {
    engine::FrameInput input;
    input.taps.push_back(name);
    frame(kFrame, input);
  }
};

TEST_F(ButtonsTest, ATapPressesTheButtonOnce) {
  tap("far");
  frame();
  EXPECT_THAT(journal.entries, ElementsAre("far"));
}

TEST_F(ButtonsTest, ThePointerPressesTheTopmostShownButtonUnderIt) {
  touch(50, 50);  // only under
  touch(150, 150);  // both: over is above
  touch(250, 250);  // only over
  touch(500, 500);  // nothing
  touch(650, 650);  // far
  EXPECT_THAT(journal.entries, ElementsAre("under", "over", "over", "far"));
}

TEST_F(ButtonsTest, AHiddenButtonTakesNothingAndLetsThePressThrough) {
  object("over").set_active(false);
  touch(150, 150);  // falls through to the button below
  touch(250, 250);  // nothing shown there
  object("far").set_active(false);
  tap("far");
  touch(650, 650);
  EXPECT_THAT(journal.entries, ElementsAre("under"));
}

TEST_F(ButtonsTest, AnOverlayButtonAboveAnotherTakesItsTaps) {
  engine.register_scene("Overlay", [this](engine::Engine& e) {
    e.create("button", {0, 0, 200, 200}).add_button([this] { journal.add("button"); });
    engine::GameObject& overlay = e.create("overlay", {0, 0, 1080, 1920});
    overlay.add_button([this] { journal.add("overlay"); });
    overlay.add_child("retry", {400, 800, 200, 100}).add_button([this] { journal.add("retry"); });
  });
  engine.load("Overlay");
  frame();
  frame(0.5f);
  tap("button");
  touch(100, 100);
  touch(500, 850);  // the child is drawn above its parent
  object("overlay").set_active(false);  // hides the child too
  tap("button");
  touch(500, 850);
  EXPECT_THAT(journal.entries, ElementsAre("overlay", "overlay", "retry", "button"));
}

// A front end names the control; the engine finds it when the press is carried out.
TEST_F(ButtonsTest, ATapByNameGoesToTheShownObjectOfThatNameWhenItsTurnComes) {
  engine.register_scene("Twins", [this](engine::Engine& e) {
    engine::GameObject& first = e.create("next", {0, 0, 100, 100});
    first.add_button([this] { journal.add("first"); });
    first.set_active(false);
    // The second "next" hides itself and shows the first: a second press in the same frame finds that.
    e.create("next", {600, 600, 100, 100}).add_button([this, &e] {
      journal.add("second");
      e.for_each_object([](engine::GameObject& o) { o.set_active(!o.active_self()); });
    });
  });
  engine.load("Twins");
  frame();
  engine::FrameInput input;
  input.taps = {"next", "next", "nothing by this name"};
  frame(kFrame, input);
  EXPECT_THAT(journal.entries, ElementsAre("second", "first"));
}

// A button faded out entirely is not there for a finger: the press goes to what lies below. The
// least trace of it takes the press again.
TEST_F(ButtonsTest, AFullyTransparentButtonLetsThePressThrough) {
  for (const auto& [alpha, expected] : {std::pair{0.0f, "under"}, std::pair{0.02f, "over"}, std::pair{1.0f, "over"}}) {
    journal.clear();
    object("over").transform().alpha = alpha;
    touch(150, 150);
    EXPECT_THAT(journal.entries, ElementsAre(expected)) << "alpha " << alpha;
  }
}

TEST_F(ButtonsTest, ANonInteractableButtonTakesNothing) {
  object("far").button()->interactable = false;
  tap("far");
  touch(650, 650);
  EXPECT_THAT(journal.entries, IsEmpty());
  engine::FrameInput held;
  held.pointer = {{engine::PointerEvent::Kind::Down, 650, 650}};
  frame(kFrame, held);
  EXPECT_FALSE(object("far").button()->pressed) << "no pressed look either";
}

class SlidersTest : public EngineTest {
 protected:
  std::vector<float> reported;
  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      e.create("count", {100, 100, 800, 100}).add_slider(3, 20, 5, true).on_change = [this](float v) {
        reported.push_back(v);
      };
      e.create("level", {100, 300, 800, 100}).add_slider(0, 1, 0.5f, false).on_change = [this](float v) {
        reported.push_back(v);
      };
    });
    engine.launch("S");
    frame(0.5f);
  }
  void slide(const std::string& name, float value) {
    engine::FrameInput input;
    input.slides.push_back({name, value});
    frame(kFrame, input);
  }
  void pointer(engine::PointerEvent::Kind kind, float x, float y) {
    engine::FrameInput input;
    input.pointer = {{kind, x, y}};
    frame(kFrame, input);
  }
};

TEST_F(SlidersTest, AWholeNumberSliderRoundsClampsAndReportsOnlyChanges) {
  for (float v : {7.4f, 7.6f, 8.0f, 8.2f, 100.0f, 25.0f, -4.0f, 3.0f, std::nanf("")}) slide("count", v);
  EXPECT_THAT(reported, ElementsAre(7, 8, 20, 3));
  EXPECT_EQ(object("count").slider()->value(), 3);
}

TEST_F(SlidersTest, ARealSliderKeepsFractions) {
  for (float v : {0.25f, 0.25f, 2.0f, -1.0f}) slide("level", v);
  EXPECT_THAT(reported, ElementsAre(0.25f, 1.0f, 0.0f));
}

TEST_F(SlidersTest, DraggingFollowsThePointerUntilItIsLifted) {
  using Kind = engine::PointerEvent::Kind;
  pointer(Kind::Down, 100, 150);  // the left end: the minimum
  pointer(Kind::Move, 900, 150);  // dragged past the right end: the maximum
  pointer(Kind::Move, 500, 400);  // still dragging, whatever the height
  pointer(Kind::Up, 500, 150);
  pointer(Kind::Move, 100, 150);  // no longer dragging
  EXPECT_THAT(reported, ElementsAre(3, 20, 12));  // 11.5 rounds to 12
}

TEST_F(SlidersTest, AHiddenSliderTakesNothing) {
  engine::FrameInput input;
  input.slides.push_back({"count", 10.0f});
  object("count").set_active(false);
  frame(kFrame, input);
  EXPECT_THAT(reported, IsEmpty());
  EXPECT_EQ(object("count").slider()->value(), 5);
}

}  // namespace
}  // namespace vantrel::engine_test
