#pragma once

// Turns SDL events into the engine's frame input: mouse and touch presses, drags and releases in
// reference coordinates (the letterbox undone), Escape and the phone back key (AC Back) as the back key.
// Touches do not also arrive as mouse presses: SDL's mouse emulation of touch is ignored.
// While a text field has the focus, typed text, the input method's composition, Backspace and
// Enter go to it. Each event joins the input of the frame that carries it out in the order it came
// (frontends/common/input_queue.h): a click right after typing, in a frame after the typing's.

#include <SDL.h>

#include "engine/engine.h"
#include "frontends/common/input_queue.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

enum class EventEffect {
  None,
  Input,  // the frame input changed
  Redraw,  // the window must be drawn again (resized, exposed)
  Quit,
};

class InputGatherer {
 public:
  // `pixels_per_point`: drawable pixels per window coordinate (2 on a high-density display).
  EventEffect add(const SDL_Event& event, const Viewport& viewport, float pixels_per_point,
                  frontends::InputQueue& input);

 private:
  void pointer(engine::PointerEvent::Kind kind, float pixel_x, float pixel_y, const Viewport& viewport,
               frontends::InputQueue& input);

  bool mouse_down_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;  // the finger that presses; others are ignored until it lifts
};

}  // namespace vantrel::desktop
