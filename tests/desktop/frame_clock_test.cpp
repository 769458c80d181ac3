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

}  // namespace
}  // namespace vantrel::desktop
