#pragma once

// How much game time a frame of the window's loop is told.

#include <algorithm>
#include <cmath>

namespace vantrel::desktop {

// A long stall (the window dragged, the machine asleep) counts as this much game time at most,
// beyond a sleep the loop planned.
inline constexpr double kMaxFrameTime = 0.25;

// The time since the last frame, but no more than the planned sleep (until `next_frame`, or none
// when the loop waited for input only) plus kMaxFrameTime: a planned sleep counts whole, since
// nothing was due before its end.
inline double frame_seconds(double last_frame, double next_frame, double now) {
  const double planned = std::isinf(next_frame) ? 0 : next_frame - last_frame;
  return std::min(now - last_frame, planned + kMaxFrameTime);
}

}  // namespace vantrel::desktop
