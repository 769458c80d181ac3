// Timed tasks: waits for game time and for requests, resumed at the task point of a frame, owned by
// the scene (and by the object whose step started them).

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals when the coroutine frame is destroyed, finished or not.
struct FrameGuard {
  Journal& journal;
  std::string what;
  ~FrameGuard() { journal.add(what + " ended"); }
};

std::string at(const engine::Engine& engine) { return " at " + std::to_string(engine.frame_count()); }

platform::Task wait_then_note(float seconds, Journal& journal, std::string what, const engine::Engine& engine) {
  FrameGuard guard{journal, what};
  co_await platform::WaitSeconds{seconds};
  journal.add(what + at(engine));
}

platform::Task two_waits(Journal& journal, const engine::Engine& engine) {
  co_await platform::WaitSeconds{0.5f};
  journal.add("first" + at(engine));
  co_await platform::WaitSeconds{0.5f};
  journal.add("second" + at(engine));
}

platform::Task wait_then_start(platform::TaskRunner& runner, Journal& journal, const engine::Engine& engine) {
  co_await platform::WaitSeconds{0.5f};
  journal.add("parent" + at(engine));
  runner.start(wait_then_note(0, journal, "child", engine));
}

platform::Task wait_for(std::shared_ptr<FakeRequest> request, Journal& journal, const engine::Engine& engine) {
  co_await platform::WaitRequest{request.get()};
  journal.add("request" + at(engine) + " error=" + request->error());
}

platform::Task wait_then_throw(Journal& journal) {
  co_await platform::WaitSeconds{0.1f};
  journal.add("about to throw");
  throw std::runtime_error("task broke");
}

platform::Task no_wait(Journal& journal) {
  journal.add("ran through");
  co_return;
}

platform::Task wait_then_hold(std::shared_ptr<platform::CompletableDownload> download, Journal& journal,
                              const engine::Engine& engine) {
  co_await platform::WaitSeconds{0.5f};
  journal.add("hold" + at(engine));
  co_await platform::WaitDownload{download.get()};
  journal.add("held over" + at(engine) + " body=" + download->result().body);
}

struct TaskBench : EngineBench {
  // A scene whose start-up step runs `starter`, then the launch.
  void launch_with(std::function<void(platform::TaskRunner&)> starter) {
    engine.register_scene("S", [this, starter = std::move(starter)](engine::Engine&) {
      recorded("owner").on_start = [starter](Recorder& self) { starter(self.reach().tasks); };
      recorded("idle");
    });
    engine.register_scene("Other", [](engine::Engine&) {});
    engine.launch("S");
    object("owner").find_component<Recorder>()->journal_updates = false;
    object("idle").find_component<Recorder>()->journal_updates = false;
  }
  // Runs frames until the journal has an entry with the prefix; returns its frame or 0.
  std::uint64_t run_until(std::string_view prefix, int max_frames, float dt = kFrame) {
    for (int i = 0; i < max_frames; ++i) {
      frame(dt);
      if (!journal.with_prefix(prefix).empty()) return engine.frame_count();
    }
    return 0;
  }
};

class TasksTest : public ::testing::Test, public TaskBench {};

struct SixtyFpsCase {
  float wait;
  std::uint64_t frame;
};

TEST_F(TasksTest, WaitSecondsResumesAtTheFrameThatCompletesTheTimeAtSixtyFps) {
  const SixtyFpsCase cases[] = {{1.0f, 60}, {0.5f, 30}, {2.6f, 156}, {4.0f, 240}, {kFrame, 1}, {0.1f, 6}, {0, 1}};
  for (const SixtyFpsCase& c : cases) {
    TaskBench fresh;  // a new engine per case, so frame numbers start at 1
    fresh.launch_with(
        [&](platform::TaskRunner& r) { r.start(wait_then_note(c.wait, fresh.journal, "t", fresh.engine)); });
    EXPECT_EQ(fresh.run_until("t at", 400), c.frame) << "waiting " << c.wait << " s";
  }
}

struct OddFramesCase {
  float wait;
  std::vector<float> frames;
  std::uint64_t frame;  // 0: not within these frames
};

TEST_F(TasksTest, WaitSecondsCountsOddFrameLengths) {
  const OddFramesCase cases[] = {
      {1.0f, {0.3f, 0.25f, 0.45f, 0.1f}, 3},
      {1.0f, {0.7f, 0.2f, 0.2f}, 3},
      {1.0f, {0, 0, 1.0f}, 3},
      {1.0f, {5.0f}, 1},
      {0.3f, {0.1f, 0.1f, 0.1f}, 3},
      {1.0f, {0.5f, 0.4999f}, 0},
      {2.6f, std::vector<float>(78, 1.0f / 30), 78},
      {1.0f, std::vector<float>(144, 1.0f / 144), 144},
  };
  for (const OddFramesCase& c : cases) {
    TaskBench fresh;
    fresh.launch_with(
        [&](platform::TaskRunner& r) { r.start(wait_then_note(c.wait, fresh.journal, "t", fresh.engine)); });
    std::uint64_t resumed = 0;
    for (float dt : c.frames) {
      fresh.frame(dt);
      if (!resumed && !fresh.journal.with_prefix("t at").empty()) resumed = fresh.engine.frame_count();
    }
    EXPECT_EQ(resumed, c.frame) << "waiting " << c.wait << " s over " << c.frames.size() << " frames";
  }
}

TEST_F(TasksTest, SeveralTasksWaitAtOnce) {
  launch_with([this](platform::TaskRunner& r) {
    r.start(wait_then_note(0.5f, journal, "a", engine));
    r.start(wait_then_note(0.25f, journal, "b", engine));
    r.start(wait_then_note(0.5f, journal, "c", engine));
  });
  journal.clear();
  frames(40);
  EXPECT_THAT(journal.entries, ElementsAre("b at 15", "b ended", "a at 30", "a ended", "c at 30", "c ended"));
}

TEST_F(TasksTest, ATaskStartedInAFrameCountsTimeFromTheNextFrame) {
  launch_with([](platform::TaskRunner&) {});
  Recorder& owner = *object("owner").find_component<Recorder>();
  owner.on_update = [this](Recorder& self) {
    if (engine.frame_count() == 10) self.reach().tasks.start(wait_then_note(0.2f, journal, "t", engine));
  };
  EXPECT_EQ(run_until("t at", 50, 0.1f), 12u);
}

TEST_F(TasksTest, WaitsInARowAndTasksStartedByATaskEachCountFromTheirStart) {
  launch_with([this](platform::TaskRunner& r) {
    r.start(two_waits(journal, engine));
    r.start(wait_then_start(r, journal, engine));
  });
  frames(70);
  EXPECT_THAT(journal.with_prefix("first"), ElementsAre("first at 30"));
  EXPECT_THAT(journal.with_prefix("second"), ElementsAre("second at 60"));
  // A task started while tasks resume waits for the next frame's task point.
  EXPECT_THAT(journal.with_prefix("parent"), ElementsAre("parent at 30"));
  EXPECT_THAT(journal.with_prefix("child at"), ElementsAre("child at 31"));
}

TEST_F(TasksTest, ATaskThatNeverWaitsRunsAtOnceAndIsNotKept) {
  launch_with([this](platform::TaskRunner& r) { r.start(no_wait(journal)); });
  EXPECT_THAT(journal.with_prefix("ran"), ElementsAre("ran through"));
  frames(3);
  EXPECT_EQ(journal.with_prefix("ran").size(), 1u);
}

TEST_F(TasksTest, TasksEndWithTheirSceneAndNeverResumeAfterALoad) {
  for (const char* next : {"Other", "S"}) {  // a load of another scene, and a reload
    TaskBench fresh;
    int started = 0;
    fresh.launch_with([&](platform::TaskRunner& r) {
      r.start(wait_then_note(1.0f, fresh.journal, "t" + std::to_string(++started), fresh.engine));
    });
    fresh.frames(10);
    fresh.engine.load(next);
    fresh.frame();
    EXPECT_THAT(fresh.journal.with_prefix("t1 "), ElementsAre("t1 ended")) << "loading " << next;
    fresh.frames(120);
    EXPECT_THAT(fresh.journal.with_prefix("t1 at"), IsEmpty()) << "loading " << next;
  }
}

TEST_F(TasksTest, ATaskStartedByTheSceneLoadedAtAFramesEndCountsFromTheNextFrame) {
  int started = 0;
  launch_with([&](platform::TaskRunner& r) {
    r.start(wait_then_note(1.0f, journal, "t" + std::to_string(++started), engine));
  });
  frames(10);
  engine.load("S");
  frame();  // frame 11 ends with the reload, whose start-up step starts t2
  frames(70);
  EXPECT_THAT(journal.with_prefix("t2 at"), ElementsAre("t2 at 71"));
}

TEST_F(TasksTest, ATaskOfADestroyedObjectEndsWithIt) {
  launch_with([this](platform::TaskRunner& r) { r.start(wait_then_note(1.0f, journal, "t", engine)); });
  frames(5);
  engine.destroy(object("owner"));
  frame();
  EXPECT_THAT(journal.with_prefix("t "), ElementsAre("t ended"));
  frames(120);
  EXPECT_THAT(journal.with_prefix("t at"), IsEmpty());
}

TEST_F(TasksTest, WaitRequestResumesInTheFirstFrameAfterTheRequestCompleted) {
  auto request = std::make_shared<FakeRequest>();
  std::weak_ptr<FakeRequest> watch = request;
  launch_with([&](platform::TaskRunner& r) { r.start(wait_for(request, journal, engine)); });
  request.reset();  // the task keeps its own reference
  frames(5);
  ASSERT_FALSE(watch.expired());
  EXPECT_THAT(journal.with_prefix("request"), IsEmpty());
  watch.lock()->complete("no connection");
  frame();
  EXPECT_THAT(journal.with_prefix("request"), ElementsAre("request at 6 error=no connection"));
  EXPECT_TRUE(watch.expired());
}

TEST_F(TasksTest, ARequestAlreadyCompleteIsSeenInTheFrameAfterTheTaskStarted) {
  launch_with([](platform::TaskRunner&) {});
  auto request = std::make_shared<FakeRequest>();
  request->complete();
  Recorder& owner = *object("owner").find_component<Recorder>();
  owner.on_update = [&](Recorder& self) {
    if (engine.frame_count() == 10) self.reach().tasks.start(wait_for(request, journal, engine));
  };
  EXPECT_EQ(run_until("request at", 50), 11u);
}

TEST_F(TasksTest, AFailingTaskGoesToTheErrorLogAndTheOthersGoOn) {
  launch_with([this](platform::TaskRunner& r) {
    r.start(wait_then_throw(journal));
    r.start(wait_then_note(0.2f, journal, "t", engine));
  });
  frames(20);
  EXPECT_THAT(journal.with_prefix("about"), ElementsAre("about to throw"));
  EXPECT_THAT(journal.with_prefix("t at"), ElementsAre("t at 12"));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], ::testing::HasSubstr("task broke"));
}

// A task that comes to wait for a download from a resumption holds the scene from there: the
// other tasks, the frame steps and the time they count wait with it, and go on once it is over.
TEST_F(TasksTest, ATaskResumedIntoADownloadWaitHoldsTheScene) {
  auto download = std::make_shared<platform::CompletableDownload>();
  launch_with([&](platform::TaskRunner& r) {
    r.start(wait_then_hold(download, journal, engine));
    r.start(wait_then_note(0.6f, journal, "other", engine));
  });
  int steps = 0;
  object("idle").find_component<Recorder>()->on_update = [&](Recorder&) { ++steps; };
  ASSERT_EQ(run_until("hold at", 100), 30u);
  EXPECT_TRUE(engine.holding());
  const int steps_before = steps;
  frames(60);
  EXPECT_EQ(steps, steps_before);
  EXPECT_THAT(journal.with_prefix("other at"), IsEmpty());
  download->complete({true, "1.1", {}});
  frame();
  EXPECT_THAT(journal.with_prefix("held over"), ElementsAre("held over at 91 body=1.1"));
  EXPECT_FALSE(engine.holding());
  // The other task, after the holding one in the frame where the hold began, counted 29 frames
  // before it: it counts the 7 it still needs from the next frame on, none while held.
  EXPECT_EQ(run_until("other at", 20), 98u);
  EXPECT_GT(steps, steps_before);
}

// An ended download goes straight on, as a blocking call returns: nothing is held.
TEST_F(TasksTest, ADownloadThatHasEndedIsNotWaitedFor) {
  auto download = std::make_shared<platform::CompletableDownload>();
  download->complete({false, {}, "offline"});
  launch_with([&](platform::TaskRunner& r) { r.start(wait_then_hold(download, journal, engine)); });
  ASSERT_EQ(run_until("hold at", 100), 30u);
  EXPECT_THAT(journal.with_prefix("held over"), ElementsAre("held over at 30 body="));
  EXPECT_FALSE(engine.holding());
}

}  // namespace
}  // namespace vantrel::engine_test
