// One frame, in order: input, frame steps, task resumptions, animations, contacts, deferred
// destroys, a pending scene load, draw list.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;

// Puts entries for the different kinds of engine work into one shared journal, runs a single frame
// and compares their order. The button, the clip event and the load of B write directly, the
// Recorders write for contacts and destruction, and note_after writes once its wait is over. A
// smaller test samples the back key from inside a frame step.
platform::Task note_after(float seconds, Journal& journal, std::string what) {
  co_await platform::WaitSeconds{seconds};
  journal.add(std::move(what));
}

bool draws_text(const engine::DrawList& list, const std::string& text) {
  return std::any_of(list.begin(), list.end(),
                     [&](const engine::DrawCommand& c) { return c.kind == engine::DrawKind::Text && c.text == text; });
}

class FrameOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      e.create("button", {0, 0, 100, 100}).add_button([this] { journal.add("input"); });

      Recorder& stepper = recorded("stepper", {500, 500, 10, 10});
      stepper.journal_updates = false;
      // A wait of 0 seconds does not run on at once: the task starts during launch, yet its entry
      // comes in the next frame, after the frame step's.
      stepper.on_start = [this](Recorder& self) { self.reach().tasks.start(note_after(0, journal, "task")); };
      // Both calls are only requests. They are made early in the frame, but "gone doomed" is
      // expected after the contact and "load B" last.
      stepper.on_update = [this](Recorder& self) {
        journal.add("frame step");
        self.reach().scenes.destroy(object("doomed"));
        self.reach().scenes.load("B");
      };

      engine::GameObject& animated = e.create("animated", {});
      engine::AnimationWidget& animation = animated.add_animation(false);
      animation.add_clip(engine::Clip{"clip", 1, false, {}, {{0, [this] { journal.add("animation"); }}}});
      animation.play_default();

      // left covers x 0 to 100 and right 50 to 150 at the same height, so they overlap by 50. Only
      // left has a Recorder, so the contact is journaled from its side.
      engine::GameObject& left = e.create("left", {0, 1000, 100, 100});
      left.add_contact_area();
      left.add<Recorder>(journal, "left").journal_updates = false;
      engine::GameObject& right = e.create("right", {50, 1000, 100, 100});
      right.add_contact_area();

      e.create("doomed", {}).add<Recorder>(journal, "doomed").journal_updates = false;
      e.create("old_label", {0, 0, 100, 100}).add_label("in S");
    });
    engine.register_scene("B", [this](engine::Engine& e) {
      journal.add("load B");
      e.create("new_label", {0, 0, 100, 100}).add_label("in B");
    });
  }
};

TEST_F(FrameOrderTest, EveryPhaseRunsOnceInItsPlace) {
  engine.launch("S");
  EXPECT_TRUE(draws_text(engine.draw_list(), "in S"));
  journal.clear();
  engine::FrameInput input;
  input.taps.push_back("button");
  frame(kFrame, input);

  std::vector<std::string> phases;
  // Entries outside the list are dropped, but a phase that ran twice is kept twice and fails the
  // comparison.
  for (const std::string& e : journal.entries) {
    for (const char* phase :
         {"input", "frame step", "task", "animation", "contact left right", "gone doomed", "load B"}) {
      if (e == phase) phases.push_back(e);
    }
  }
  EXPECT_THAT(phases,
              ElementsAre("input", "frame step", "task", "animation", "contact left right", "gone doomed", "load B"));
  // The draw list is the new scene's: it was made after the load.
  EXPECT_FALSE(draws_text(engine.draw_list(), "in S"));
  EXPECT_TRUE(draws_text(engine.draw_list(), "in B"));
  EXPECT_EQ(engine.current_name(), "B");
}

TEST_F(FrameOrderTest, TheBackKeyIsDownOnlyDuringTheFrameInWhichItWentDown) {
  std::vector<bool> seen;
  engine.register_scene("Keys", [this, &seen](engine::Engine&) {
    recorded("reader").on_update = [&seen](Recorder& self) { seen.push_back(self.reach().input.back_key_down()); };
  });
  engine.launch("Keys");
  engine::FrameInput back;
  back.back = true;
  frame();
  frame(kFrame, back);
  frame();
  // Three frames give three samples, so launch itself runs no frame step.
  EXPECT_THAT(seen, ElementsAre(false, true, false));
  EXPECT_FALSE(engine.back_key_down());
}

}  // namespace
}  // namespace vantrel::engine_test
