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

// The game time of the frames that a wake-up runs. Input that ends a sleep came at its end: the
// time slept passes first, in a frame of its own without the input (`before`; 0 for none), and the
// input comes in a frame of one display period, so that what a press starts (a card's turn, a
// veil) starts at its beginning instead of a quarter second into it.
struct WakeFrames {
  double before = 0;
  double with_input = 0;
};

inline WakeFrames wake_frames(double last_frame, double next_frame, double now, bool input, double period) {
  const double whole = frame_seconds(last_frame, next_frame, now);
  if (!input || whole <= 1.5 * period) return {0, whole};
  return {whole - period, period};
}

}  // namespace vantrel::desktop
