// The game time a frame of the window is told: a stall counts as a quarter of a second at most,
// a sleep the loop planned counts whole.

#include <gtest/gtest.h>

#include <limits>

#include "frontends/desktop/frame_clock.h"

namespace vantrel::desktop {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

TEST(FrameClock, AStallCountsAsAQuarterSecondBeyondThePlannedSleep) {
  const struct {
    const char* what;
    double last, next, now, expected;
  } cases[] = {
      {"a frame on time", 100, 100 + kFrame, 100 + kFrame, kFrame},
      {"a frame a little late", 100, 100 + kFrame, 100.1, 0.1},
      {"a frame at the limit", 100, 100 + kFrame, 100 + kFrame + 0.25, kFrame + 0.25},
      {"the window dragged for ten seconds", 100, 100 + kFrame, 110, kFrame + 0.25},
      {"a planned sleep of two seconds", 100, 102, 102, 2},
      {"a planned sleep, then the machine slept", 100, 102, 3700, 2.25},
      {"a press after waiting for input only", 100, kNoDeadline, 0.1 + 100, 0.1},
      {"a press after a long wait for input", 100, kNoDeadline, 160, 0.25},
      {"woken early by an event", 100, 102, 100.5, 0.5},
  };
  for (const auto& c : cases) EXPECT_NEAR(frame_seconds(c.last, c.next, c.now), c.expected, 1e-9) << c.what;
}

// A press that ends a sleep comes after the time slept: the card it turns starts its turn at the
// beginning, not a quarter second in.
TEST(FrameClock, InputThatEndsASleepComesInAFrameOfItsOwnAfterTheTimeSlept) {
  const struct {
    const char* what;
    double last, next, now;
    bool input;
    double before, with_input;
  } cases[] = {
      {"a press on a screen asleep for five seconds", 100, kNoDeadline, 105, true, 0.25 - kFrame, kFrame},
      {"a press during a planned sleep of a second", 100, 101, 100.5, true, 0.5 - kFrame, kFrame},
      {"a press a frame after the last", 100, kNoDeadline, 100 + kFrame, true, 0, kFrame},
      {"a press a little late", 100, 100 + kFrame, 100 + 1.4 * kFrame, true, 0, 1.4 * kFrame},
      {"a planned wake-up without input", 100, 102, 102, false, 0, 2},
      {"the window dragged while a card turns, then let go", 100, 100 + kFrame, 110, true, 0.25, kFrame},
  };
  for (const auto& c : cases) {
    const WakeFrames f = wake_frames(c.last, c.next, c.now, c.input, kFrame);
    EXPECT_NEAR(f.before, c.before, 1e-9) << c.what;
    EXPECT_NEAR(f.with_input, c.with_input, 1e-9) << c.what;
    // Together they are the time a single frame would have been told.
    EXPECT_NEAR(f.before + f.with_input, frame_seconds(c.last, c.next, c.now), 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::desktop
