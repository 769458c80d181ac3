#pragma once

// Input gathered between frames, kept as the input of the frames that carry it out in the order it
// came. Within one frame the engine carries out the presses (taps, slider values, the pointer)
// first, then the typing, and the screens see the back key after both, in their frame steps. An
// event that the engine would carry out before something already in the last frame starts the
// input of a frame of its own: a press on the add control right after the last letters of a word
// finds the whole word in the field. Everything else joins the last frame, so that input without
// such an order stays one frame.

#include <deque>

#include "engine/front_end.h"

namespace vantrel::frontends {

class InputQueue {
 public:
  // The input that a pointer event, a tap or a slider value joins.
  engine::FrameInput& for_press();
  // The input that typing joins.
  engine::FrameInput& for_typing();
  // The back key goes down; a second one is the back key of a later frame.
  void press_back();

  bool empty() const { return frames_.empty(); }
  std::size_t size() const { return frames_.size(); }
  // The first frame's input, taken off the queue; none when it is empty.
  engine::FrameInput take();

 private:
  engine::FrameInput& last(bool new_frame);

  std::deque<engine::FrameInput> frames_;  // the first frame's at the front
};

}  // namespace vantrel::frontends
