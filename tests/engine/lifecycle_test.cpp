// The component lifecycle: creation steps, then start-up steps, then frame steps of shown objects.

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds small scenes of Recorder components, which write "awake", "start" and "update" entries to
// one journal, and compares those entries with the expected order. Launch produces the first two
// kinds and each frame the third, so a test that looks only at frames clears the journal after
// launching. Hooks on a Recorder let a test show an object, hide it or throw in the middle of a
// step.
class LifecycleTest : public EngineTest {
 protected:
  // first, second (with the child second_child), third.
  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      recorded("first");
      engine::GameObject& second = e.create("second", {});
      second.add<Recorder>(journal, "second");
      second.add_child("second_child", {}).add<Recorder>(journal, "second_child");
      recorded("third");
    });
  }
};

TEST_F(LifecycleTest, EveryCreationStepRunsBeforeAnyStartUpStepInTreeOrder) {
  engine.launch("S");
  // second_child comes before third: an object's children are visited before its next sibling, and
  // the whole tree is finished for one step before the next step begins.
  EXPECT_THAT(journal.entries, ElementsAre("awake first", "awake second", "awake second_child", "awake third",
                                           "start first", "start second", "start second_child", "start third"));
}

TEST_F(LifecycleTest, FrameStepsRunInObjectOrderWithTheFrameTime) {
  engine.launch("S");
  journal.clear();
  frame(0.25f);
  EXPECT_THAT(journal.entries,
              ElementsAre("update first 0.25", "update second 0.25", "update second_child 0.25", "update third 0.25"));
}

TEST_F(LifecycleTest, HiddenObjectsAndEverythingUnderThemRunNoFrameSteps) {
  engine.launch("S");
  object("second").set_active(false);
  journal.clear();
  frames(3);
  // The prefix "update second" also matches second_child, so 0 covers parent and child here, and a
  // single frame after showing them again gives 2.
  EXPECT_EQ(journal.with_prefix("update second").size(), 0u);
  EXPECT_EQ(journal.with_prefix("update first").size(), 3u);
  EXPECT_EQ(journal.with_prefix("update third").size(), 3u);
  // Shown again, they carry on without starting again.
  object("second").set_active(true);
  journal.clear();
  frame();
  EXPECT_THAT(journal.with_prefix("start"), IsEmpty());
  EXPECT_EQ(journal.with_prefix("update second").size(), 2u);
}

TEST_F(LifecycleTest, AComponentOfAnObjectShownLaterStartsWhenItIsShown) {
  engine.register_scene("Late", [this](engine::Engine& e) {
    recorded("trigger");
    engine::GameObject& late = e.create("late", {});
    late.set_active(false);
    late.add<Recorder>(journal, "late");
  });
  engine.launch("Late");
  frames(5);
  EXPECT_THAT(journal.with_prefix("start"), ElementsAre("start trigger"));
  EXPECT_THAT(journal.with_prefix("update late"), IsEmpty());

  // Shown by an earlier object's frame step: it starts and steps in that same frame.
  engine::GameObject& late = object("late");
  // trigger was created before late, so the frame reaches late after this hook has shown it. The
  // start still owed to late then runs right before its first update.
  object("trigger").find_component<Recorder>()->on_update = [&late](Recorder&) { late.set_active(true); };
  journal.clear();
  frame();
  EXPECT_THAT(journal.entries, ElementsAre("update trigger 0.016666668", "start late", "update late 0.016666668"));
  journal.clear();
  frame();
  EXPECT_THAT(journal.with_prefix("start"), IsEmpty());
}

TEST_F(LifecycleTest, AStartUpStepThatHidesItsObjectHoldsBackTheFrameStepsUntilShown) {
  engine.register_scene("Hide", [this](engine::Engine&) {
    recorded("shy").on_start = [](Recorder& self) { self.owner().set_active(false); };
  });
  engine.launch("Hide");
  frames(2);
  EXPECT_THAT(journal.with_prefix("update"), IsEmpty());
  object("shy").set_active(true);
  frame();
  // The journal was not cleared after launch, so a single entry here means that showing the object
  // did not start it a second time.
  EXPECT_THAT(journal.with_prefix("start"), ElementsAre("start shy"));
  EXPECT_EQ(journal.with_prefix("update").size(), 1u);
}

TEST_F(LifecycleTest, AFailingStepGoesToTheErrorLogAndTheOtherComponentsGoOn) {
  engine.launch("S");
  object("second").find_component<Recorder>()->on_update = [](Recorder&) { throw std::runtime_error("boom"); };
  journal.clear();
  frame();
  // The four are first, second, second_child and third: the throw costs neither the entry of
  // second itself nor the step of the child below it.
  EXPECT_EQ(journal.with_prefix("update").size(), 4u);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], HasSubstr("second"));
  EXPECT_THAT(log.errors()[0], HasSubstr("boom"));
}

TEST_F(LifecycleTest, ComponentsOfOneObjectRunInTheOrderTheyWereAdded) {
  engine.register_scene("Two", [this](engine::Engine& e) {
    engine::GameObject& o = e.create("o", {});
    o.add<Recorder>(journal, "x");
    o.add<Recorder>(journal, "y");
  });
  engine.launch("Two");
  frame(0.5f);
  EXPECT_THAT(journal.entries, ElementsAre("awake x", "awake y", "start x", "start y", "update x 0.5", "update y 0.5"));
}

}  // namespace
}  // namespace vantrel::engine_test
