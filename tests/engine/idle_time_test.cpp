// How long a still game may sleep: the soonest of the shown frame steps, the tasks, the playing
// animations and one-shot sounds; and that sleeping that long changes nothing a frame at a time
// would have done.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// A component with no frame step of its own, marked by its task.
class Quiet final : public platform::Component {
 public:
  int state = 0;
  using platform::Component::services;
};

platform::Task wait_then_mark(float seconds, Quiet& self) {
  co_await platform::WaitSeconds{seconds};
  self.state = 1;
}

platform::Task wait_for(const platform::PendingRequest* request) { co_await platform::WaitRequest{request}; }

// A frame step that counts towards a deadline.
class Countdown final : public platform::Component {
 public:
  float left = 1;
  void update(float dt) override { left -= dt; }
  double frame_step_due_in() const override { return left > 0 ? left : kOnInputOnly; }
};

engine::Clip pulse(float grow, bool with_event) {
  engine::Clip clip{"pulse", 1, true, {}, {}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, {{0, 1}, {0.5f, 1 + grow}, {1, 1}}});
  if (with_event) clip.events.push_back({0.5f, [] {}});
  return clip;
}

class IdleTimeTest : public ::testing::Test, public EngineBench {
 protected:
  void launch(std::function<void(engine::Engine&)> build) {
    engine.register_scene("S", std::move(build));
    engine.launch("S");
  }
};

TEST_F(IdleTimeTest, WhatEachThingAsksFor) {
  auto request = std::make_shared<FakeRequest>();
  auto pulsing = [](float grow, bool with_event) {
    return [grow, with_event](EngineBench&, engine::Engine& e) {
      e.create("a", {0, 0, 100, 100}).add_animation(true).add_clip(pulse(grow, with_event));
      e.find_by_name("a")->animation_widget()->play_default();
    };
  };
  struct Case {
    const char* what;
    std::function<void(EngineBench&, engine::Engine&)> build;
    double expected;  // after one frame of kFrame
  };
  const Case cases[] = {
      {"an empty scene", [](EngineBench&, engine::Engine&) {}, kNever},
      {"a component without a frame step", [](EngineBench&, engine::Engine& e) { e.create("q", {}).add<Quiet>(); },
       kNever},
      {"a frame step of its own, undeclared", [](EngineBench& b, engine::Engine&) { b.recorded("r"); }, 0},
      {"a declared countdown", [](EngineBench&, engine::Engine& e) { e.create("c", {}).add<Countdown>(); }, 1 - kFrame},
      {"a hidden countdown",
       [](EngineBench&, engine::Engine& e) {
         engine::GameObject& o = e.create("c", {});
         o.add<Countdown>();
         o.set_active(false);
       },
       kNever},
      {"a task waiting 2 s",
       [](EngineBench&, engine::Engine& e) {
         Quiet& q = e.create("q", {}).add<Quiet>();
         e.start(wait_then_mark(2, q));
       },
       2 - kFrame},
      {"a task on a request under way",
       [&request](EngineBench&, engine::Engine& e) { e.start(wait_for(request.get())); }, engine::Engine::kRequestPoll},
      {"a one-shot of 1.5 s",
       [](EngineBench&, engine::Engine& e) { e.create("s", {}).add_sound("end", 1.5, false).play(); }, 1.5 - kFrame},
      {"a looping sound", [](EngineBench&, engine::Engine& e) { e.create("s", {}).add_sound("music", 9, true).play(); },
       kNever},
      {"a clip that ends",
       [](EngineBench&, engine::Engine& e) {
         engine::Clip clip{"once", 1, false, {}, {}};
         clip.tracks.push_back({nullptr, engine::Channel::OffsetX, {{0, 0}, {1, 1}}});
         e.create("a", {0, 0, 100, 100}).add_animation(true).add_clip(std::move(clip));
         e.find_by_name("a")->animation_widget()->play_default();
       },
       0},
      // 100 px wide, 20% bigger in half a second about its centre: each edge moves 20 px a
      // second, two pixels every 100 ms.
      {"a slow pulse", pulsing(0.2f, false), 0.1},
      {"a pulse with an event", pulsing(0.2f, true), 0},
      {"a pulse too slow to see each frame", pulsing(0.001f, false), 0.25},
      {"a pulse's entrance, then its loop",
       [](EngineBench&, engine::Engine& e) {
         engine::Clip clip = pulse(0.2f, false);
         clip.loop_from = 0.5f;  // grows in 0.5 s, then shrinks and grows again
         clip.duration = 1.5f;
         clip.tracks[0].keys = {{0, 0}, {0.5f, 1}, {1, 1.2f, engine::Ease::InOut}, {1.5f, 1, engine::Ease::InOut}};
         e.create("a", {0, 0, 100, 100}).add_animation(true).add_clip(std::move(clip));
         e.find_by_name("a")->animation_widget()->play_default();
       },
       0},
  };
  for (const Case& c : cases) {
    EngineBench bench;
    bench.engine.register_scene("S", [&](engine::Engine& e) { c.build(bench, e); });
    bench.engine.launch("S");
    bench.frame();
    if (std::string_view(c.what) == "a pulse's entrance, then its loop") {
      EXPECT_EQ(bench.engine.idle_time(), 0) << "the entrance plays at the display rate";
      for (int i = 0; i < 40; ++i) bench.frame();  // into the loop: 20 px a second, eased three times steeper
      EXPECT_NEAR(bench.engine.idle_time(), 0.1 / 3, 1e-4) << c.what;
      continue;
    }
    const double idle = bench.engine.idle_time();
    if (std::isinf(c.expected)) {
      EXPECT_TRUE(std::isinf(idle)) << c.what << ": " << idle;
    } else {
      EXPECT_NEAR(idle, c.expected, 1e-4) << c.what;
    }
  }
}

// A task's wait and a one-shot count down with the frames; a pending load asks for the next frame.
TEST_F(IdleTimeTest, TimedThingsCountDown) {
  launch([](engine::Engine& e) {
    engine::GameObject& o = e.create("o", {});
    o.add<Quiet>();
    o.add_sound("end", 3, false).play();
    o.add<Countdown>().left = 2;
  });
  frame(0.5f);
  EXPECT_NEAR(engine.idle_time(), 1.5, 1e-6);
  frame(1.5f);
  EXPECT_NEAR(engine.idle_time(), 1.0, 1e-6) << "the countdown is over; the sound plays on";
  frame(1.0f);
  EXPECT_EQ(engine.idle_time(), kNever);
  engine.register_scene("T", [](engine::Engine&) {});
  engine.load("T");
  EXPECT_EQ(engine.idle_time(), 0);
}

// Sleeping as long as the engine allows gives the same results at the same game times as
// running every frame: the task resumes in the frame that completes its wait either way.
TEST_F(IdleTimeTest, SleepingUntilTheDeadlineMissesNothing) {
  for (const bool sleep : {false, true}) {
    EngineBench bench;
    Quiet* marker = nullptr;
    bench.engine.register_scene("S", [&](engine::Engine& e) {
      marker = &e.create("o", {}).add<Quiet>();
      e.start(wait_then_mark(2.5f, *marker));
    });
    bench.engine.launch("S");
    double time = 0;
    int frames = 0;
    while (marker->state == 0 && frames < 1000) {
      const double idle = bench.engine.idle_time();
      const double dt = sleep && idle > 0 && std::isfinite(idle) ? idle : kFrame;
      bench.frame(static_cast<float>(dt));
      time += dt;
      ++frames;
    }
    const char* how = sleep ? "sleeping" : "every frame";
    EXPECT_EQ(marker->state, 1) << how;
    EXPECT_NEAR(time, 2.5, sleep ? 1e-3 : kFrame) << how;
    if (sleep) {
      EXPECT_LE(frames, 3) << how;
    }
  }
}

}  // namespace
}  // namespace vantrel::engine_test
