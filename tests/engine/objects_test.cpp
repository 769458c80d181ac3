// Deferred destroy and lookup by tag.

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds small scenes, launches them and checks when destroyed, hidden and kept-alive objects drop
// out of lookup and when their components go. A destroy takes the object out of tag lookup at
// once, but its component's end is journalled only when a frame has run, so most tests act first
// and then call frame(). Recorder components write to the fixture's shared journal, which is
// cleared after the launch where the exact entries matter. The tag tests share one scene built in
// SetUp and compare results by name, in the order the engine returns them.
std::vector<std::string> names(const std::vector<platform::Object*>& objects) {
  std::vector<std::string> out;
  out.reserve(objects.size());
  for (const platform::Object* o : objects) out.push_back(o->name());
  return out;
}

class ObjectsTest : public EngineTest {};

TEST_F(ObjectsTest, ADestroyedObjectLivesToTheEndOfTheFrameButIsNeverFoundByTagAgain) {
  engine.register_scene("S", [this](engine::Engine&) {
    // The killer is made before the victim so that its update comes first; the journal expected
    // below has no update from the victim.
    recorded("killer");
    engine::GameObject& victim = engine.create("victim", {});
    victim.set_tag("target");
    victim.add<Recorder>(journal, "victim");
  });
  engine.launch("S");
  auto& scenes = engine.services().scenes;
  // Starts out non-null, so the null expected below can come only from the lookup made inside the
  // update, not from an update that never ran.
  platform::Object* found_after_destroy = &object("victim");
  object("killer").find_component<Recorder>()->on_update = [&](Recorder&) {
    platform::Object* victim = scenes.find_with_tag("target");
    if (!victim) return;
    scenes.destroy(*victim);
    found_after_destroy = scenes.find_with_tag("target");
    // Writing the result to the journal also fixes its place in time: after the killer's update
    // began and before the victim is gone.
    journal.add(scenes.find_all_with_tag("target").empty() ? "not found" : "still found");
  };
  journal.clear();
  frame();
  EXPECT_EQ(found_after_destroy, nullptr);
  // Later in the same frame the victim runs no frame step, and it is freed at the frame's end.
  EXPECT_THAT(journal.entries, ElementsAre("update killer 0.016666668", "not found", "gone victim"));
  EXPECT_EQ(engine.find_by_name("victim"), nullptr);
}

TEST_F(ObjectsTest, DestroyingAParentTakesItsChildrenAndDestroyingTwiceIsHarmless) {
  engine.register_scene("S", [this](engine::Engine&) {
    engine::GameObject& parent = engine.create("parent", {});
    engine::GameObject& child = parent.add_child("child", {});
    child.set_tag("t");
    child.add<Recorder>(journal, "child");
  });
  engine.launch("S");
  auto& scenes = engine.services().scenes;
  // This reference serves two destroys: the object stays allocated until the end of the frame, so
  // the second call still has a live object to work on.
  engine::GameObject& parent = object("parent");
  // The child is marked on its own here and again through its parent, yet the journal must show
  // its end once. The parent has no Recorder and so leaves no entry.
  scenes.destroy(object("child"));
  scenes.destroy(parent);
  scenes.destroy(parent);
  EXPECT_EQ(scenes.find_with_tag("t"), nullptr);
  frame();
  EXPECT_EQ(engine.find_by_name("parent"), nullptr);
  EXPECT_EQ(engine.find_by_name("child"), nullptr);
  EXPECT_THAT(journal.with_prefix("gone"), ElementsAre("gone child"));
}

TEST_F(ObjectsTest, AKeptAliveObjectCanBeDestroyedAndDoesNotComeBack) {
  engine.register_scene("S", [this](engine::Engine&) {
    recorded("kept").on_awake = [](Recorder& self) { self.reach().scenes.keep_alive(self.owner()); };
  });
  engine.register_scene("T", [](engine::Engine&) {});
  engine.launch("S");
  engine.destroy(object("kept"));
  frame();
  EXPECT_THAT(journal.with_prefix("gone"), ElementsAre("gone kept"));
  EXPECT_EQ(engine.find_by_name("kept"), nullptr);
  // A kept object outlasts a scene change, so a load is where a leftover record of it would show.
  // The entry count after the load also shows that it was not ended twice.
  engine.load("T");
  frame();
  EXPECT_EQ(engine.find_by_name("kept"), nullptr);
  EXPECT_THAT(journal.with_prefix("gone"), ElementsAre("gone kept"));
}

TEST_F(ObjectsTest, DestroyingAKeptObjectDuringALoadFrameRemovesItBeforeTheNewScene) {
  engine.register_scene("S", [this](engine::Engine&) {
    recorded("kept").on_awake = [](Recorder& self) { self.reach().scenes.keep_alive(self.owner()); };
  });
  engine.register_scene("T", [this](engine::Engine& e) {
    // The scene's builder runs during the load frame, so what it finds here tells whether the kept
    // object had gone before the new scene was built.
    journal.add(e.find_by_name("kept") ? "kept seen by T" : "kept gone before T");
  });
  engine.launch("S");
  engine.load("T");
  engine.destroy(object("kept"));
  frame();
  // The journal was not cleared after the launch, so the test looks for this one entry among
  // whatever else was recorded.
  EXPECT_THAT(journal.entries, ::testing::Contains("kept gone before T"));
}

class TagLookupTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.register_scene("S", [](engine::Engine& e) {
      engine::GameObject& a = e.create("a", {});
      a.set_tag("t");
      a.add_child("a_child", {}).set_tag("t");
      e.create("plain", {});
      e.create("b", {}).set_tag("t");
      engine::GameObject& kept = e.create("kept", {});
      kept.set_tag("t");
      // Made after a and b but listed before them: its place in the results comes from being kept,
      // not from the order of creation.
      e.keep_alive(kept);
      // Differs from the other tags only in case, so it shows up if lookup ever ignores case.
      e.create("other", {}).set_tag("T");
    });
    engine.launch("S");
  }
};

TEST_F(TagLookupTest, ObjectsStartUntagged) {
  EXPECT_EQ(object("plain").tag(), "untagged");
  EXPECT_THAT(names(engine.find_all_with_tag("untagged")), ElementsAre("plain"));
}

TEST_F(TagLookupTest, LookupFollowsTreeOrderWithKeptObjectsFirst) {
  EXPECT_THAT(names(engine.find_all_with_tag("t")), ElementsAre("kept", "a", "a_child", "b"));
  EXPECT_EQ(engine.find_with_tag("t")->name(), "kept");
  EXPECT_THAT(names(engine.find_all_with_tag("T")), ElementsAre("other"));
  EXPECT_EQ(engine.find_with_tag("nothing"), nullptr);
  EXPECT_THAT(engine.find_all_with_tag("nothing"), IsEmpty());
}

TEST_F(TagLookupTest, HiddenAndDestroyedObjectsAreSkipped) {
  object("a").set_active(false);  // hides its child too
  engine.destroy(object("kept"));
  // No frame has run yet: both hiding and destroying take effect on lookup at once.
  EXPECT_THAT(names(engine.find_all_with_tag("t")), ElementsAre("b"));
  EXPECT_EQ(engine.find_with_tag("t")->name(), "b");
  frame();
  EXPECT_THAT(names(engine.find_all_with_tag("t")), ElementsAre("b"));
  // The child was never switched off itself, so activating its parent is enough to bring it back,
  // with its tag and its place in the order.
  object("a").set_active(true);
  EXPECT_THAT(names(engine.find_all_with_tag("t")), ElementsAre("a", "a_child", "b"));
}

TEST_F(ObjectsTest, InvokeRunsTheNamedOperationOnEveryComponentOfTheObject) {
  engine.register_scene("S", [this](engine::Engine& e) {
    engine::GameObject& o = e.create("o", {});
    o.add<Recorder>(journal, "first");
    o.add<Recorder>(journal, "second");
  });
  engine.launch("S");
  journal.clear();
  EXPECT_TRUE(object("o").invoke("Ping"));
  // Operation names are matched by case. A name that no component answers gives false and adds
  // nothing to the journal.
  EXPECT_FALSE(object("o").invoke("ping"));
  EXPECT_THAT(journal.entries, ElementsAre("ping first", "ping second"));
}

}  // namespace
}  // namespace vantrel::engine_test
