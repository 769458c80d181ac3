// Scene registry and deferred loading: a load runs after the frame steps, by exact name, and
// replaces the whole scene; kept-alive objects survive it.

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture registers two scenes and launches neither, so each test chooses its own starting
// point. The Recorder names begin with the scene's letter, which lets one journal show where the
// old scene ends and the new one begins.
class SceneLoadingTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.register_scene("A", [this](engine::Engine&) {
      recorded("a1");
      recorded("a2");
    });
    engine.register_scene("B", [this](engine::Engine&) { recorded("b1"); });
  }
};

TEST_F(SceneLoadingTest, LaunchBuildsTheSceneAtOnceAndNamesIt) {
  engine.launch("A");
  EXPECT_EQ(engine.current_name(), "A");
  // No frame has been run: the launch itself carries out the creation and start-up steps, but no
  // frame step.
  EXPECT_THAT(journal.entries, ElementsAre("awake a1", "awake a2", "start a1", "start a2"));
}

TEST_F(SceneLoadingTest, LoadWaitsUntilEveryFrameStepOfTheFrameHasRun) {
  engine.launch("A");
  std::string name_seen_after_request;
  // The hook sits on the first object, so the step of a2 is still due when the load is requested.
  object("a1").find_component<Recorder>()->on_update = [&](Recorder& self) {
    self.reach().scenes.load("B");
    name_seen_after_request = self.reach().scenes.current_name();
    // This entry shows that load returns to its caller and the step runs to its end, so code after
    // a load request still works on the old scene.
    journal.add("a1 finished its step");
  };
  journal.clear();
  frame();
  EXPECT_EQ(name_seen_after_request, "A");
  // The whole old scene is removed before the first creation step of the new one. b1 starts within
  // this frame but gets its first frame step in the next, as the second half of the test shows.
  EXPECT_THAT(journal.entries, ElementsAre("update a1 0.016666668", "a1 finished its step", "update a2 0.016666668",
                                           "gone a1", "gone a2", "awake b1", "start b1"));
  EXPECT_EQ(engine.current_name(), "B");
  EXPECT_EQ(engine.find_by_name("a1"), nullptr);

  journal.clear();
  frame();
  EXPECT_THAT(journal.entries, ElementsAre("update b1 0.016666668"));
}

TEST_F(SceneLoadingTest, ReloadingTheCurrentSceneBuildsFreshComponents) {
  engine.launch("A");
  // The changed state and the hidden flag mark the old object; either would still be visible below
  // if the reload reused it.
  object("a1").find_component<Recorder>()->state = 42;
  object("a1").set_active(false);
  engine.load("A");
  journal.clear();
  frame();
  // The hidden a1 runs no frame step but is still removed with the rest of its scene.
  EXPECT_THAT(journal.entries, ElementsAre("update a2 0.016666668", "gone a1", "gone a2", "awake a1", "awake a2",
                                           "start a1", "start a2"));
  EXPECT_EQ(engine.current_name(), "A");
  EXPECT_EQ(object("a1").find_component<Recorder>()->state, 0);
  EXPECT_TRUE(object("a1").shown());
}

TEST_F(SceneLoadingTest, AnUnknownNameKeepsTheSceneAndLogsAnError) {
  engine.launch("A");
  engine.load("Nowhere");
  journal.clear();
  frame();
  EXPECT_EQ(engine.current_name(), "A");
  EXPECT_THAT(journal.with_prefix("gone"), ::testing::IsEmpty());
  // The error appears once the frame has handled the request. The assertion also protects the read
  // of the first entry below.
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], HasSubstr("Nowhere"));
  // The scene goes on as before.
  journal.clear();
  frame();
  EXPECT_THAT(journal.entries, ElementsAre("update a1 0.016666668", "update a2 0.016666668"));
}

TEST_F(SceneLoadingTest, NamesMatchExactlyAndCaseSensitively) {
  engine.register_scene("Main", [this](engine::Engine&) { recorded("main"); });
  engine.launch("A");
  // These names vary the case, add white space around the name or cut it short, so a lookup that
  // trims, folds case or matches a prefix would load the scene and fail here.
  for (const char* wrong : {"main", "MAIN", " Main", "Main ", "Mai", "Main\n", ""}) {
    engine.load(wrong);
    frame();
    EXPECT_EQ(engine.current_name(), "A") << "loading \"" << wrong << "\"";
  }
  // Seven wrong names give seven errors: one for each request, with none merged or dropped.
  EXPECT_EQ(log.errors().size(), 7u);
  engine.load("Main");
  frame();
  EXPECT_EQ(engine.current_name(), "Main");
}

TEST_F(SceneLoadingTest, ALoadAskedForByAStartUpStepFollowsAtOnce) {
  engine.register_scene("Splash", [this](engine::Engine&) {
    recorded("splash").on_start = [](Recorder& self) { self.reach().scenes.load("B"); };
  });
  engine.launch("Splash");
  EXPECT_EQ(engine.current_name(), "B");
  // No frame is run in this test, so the launch itself carries on into the second scene before it
  // returns. The first scene is removed without having had a frame step.
  EXPECT_THAT(journal.entries, ElementsAre("awake splash", "start splash", "gone splash", "awake b1", "start b1"));
}

TEST_F(SceneLoadingTest, AKeptAliveObjectSurvivesLoadsWithoutStartingAgain) {
  engine.register_scene("K", [this](engine::Engine& e) {
    engine::GameObject& keeper = e.create("keeper", {});
    keeper.add_child("keeper_child", {});  // goes along with its root
    keeper.add<Recorder>(journal, "keeper").on_awake = [](Recorder& self) {
      self.reach().scenes.keep_alive(self.owner());
    };
  });
  engine.launch("K");
  engine.load("B");
  frame();
  // Two loads in a row check that the object stays kept after the first one, without calling
  // keep_alive again: its creation step does not run a second time.
  engine.load("A");
  frame();
  EXPECT_EQ(engine.current_name(), "A");
  ASSERT_NE(engine.find_by_name("keeper"), nullptr);
  // The child has no Recorder and so leaves no journal entries; finding it by name is the evidence
  // that it came along.
  EXPECT_NE(engine.find_by_name("keeper_child"), nullptr);
  EXPECT_THAT(journal.with_prefix("awake keeper"), ElementsAre("awake keeper"));
  EXPECT_THAT(journal.with_prefix("start keeper"), ElementsAre("start keeper"));
  EXPECT_THAT(journal.with_prefix("gone keeper"), ::testing::IsEmpty());
  // Its frame steps go on in the new scene, before the scene's own objects.
  journal.clear();
  frame();
  EXPECT_THAT(journal.entries,
              ElementsAre("update keeper 0.016666668", "update a1 0.016666668", "update a2 0.016666668"));
}

// The music pattern: the first copy keeps itself alive, every later copy removes itself.
TEST_F(SceneLoadingTest, LaterCopiesOfAKeptObjectCanRemoveThemselvesInTheirCreationStep) {
  // The builder holds a reference to this local counter, so the scene must not be loaded after the
  // test body has ended.
  int copies = 0;
  engine.register_scene("M", [this, &copies](engine::Engine& e) {
    engine::GameObject& music = e.create("music", {});
    music.set_tag("Musica");
    // The objects share the name "music", so the number goes into the Recorder's label to tell the
    // copies apart in the journal.
    Recorder& r = music.add<Recorder>(journal, "music" + std::to_string(++copies));
    r.on_awake = [](Recorder& self) {
      auto& scenes = self.reach().scenes;
      // A copy counts itself. The first one finds 1 and keeps itself; a later one finds 2, the
      // kept object and itself, and goes. This works because the tag is set in the builder, before
      // the creation step runs.
      if (scenes.find_all_with_tag("Musica").size() > 1) {
        scenes.destroy(self.owner());
      } else {
        scenes.keep_alive(self.owner());
      }
    };
  });
  engine.launch("M");
  for (int i = 0; i < 3; ++i) {
    engine.load("M");
    frame();
  }
  EXPECT_EQ(engine.find_all_with_tag("Musica").size(), 1u);
  // One launch and three loads make four copies. The first stays, and copies 2 to 4 are removed,
  // each in the load that created it.
  EXPECT_THAT(journal.with_prefix("gone"), ElementsAre("gone music2", "gone music3", "gone music4"));
  // The copies never started: they were gone before the start-up steps.
  EXPECT_THAT(journal.with_prefix("start"), ElementsAre("start music1"));
}

}  // namespace
}  // namespace vantrel::engine_test
