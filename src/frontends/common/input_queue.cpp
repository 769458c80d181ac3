/*
 * Hands out the pending frame input that the next event may join, opening a new frame when the
 * last one already holds something the engine would handle later.
 */
#include "frontends/common/input_queue.h"

#include <utility>

namespace vantrel::frontends {

engine::FrameInput& InputQueue::last(bool new_frame) {
  if (frames_.empty() || new_frame) frames_.emplace_back();
  // The reference holds until take() removes that frame: growing a deque at its end moves no
  // element.
  return frames_.back();
}

engine::FrameInput& InputQueue::for_press() {
  const bool after = !frames_.empty() && (!frames_.back().text.empty() || frames_.back().back);
  return last(after);
}

engine::FrameInput& InputQueue::for_typing() { return last(!frames_.empty() && frames_.back().back); }

void InputQueue::press_back() { last(!frames_.empty() && frames_.back().back).back = true; }

engine::FrameInput InputQueue::take() {
  if (frames_.empty()) return {};
  engine::FrameInput first = std::move(frames_.front());
  frames_.pop_front();
  return first;
}

}  // namespace vantrel::frontends
