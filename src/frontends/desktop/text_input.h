#pragma once

// SDL's text input follows the game's focus: on while a text field has it, so that keys arrive
// as text and an input method composes there, its candidate window placed by the field; off
// otherwise, so that keys are keys.

#include "engine/engine.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

class TextInputFocus {
 public:
  // After every frame: start, move or stop SDL's text input as the focus now is.
  void follow(engine::Engine& engine, const Viewport& viewport, float pixels_per_point);

 private:
  // SDL turns text input on with its video; the first call turns it off unless a field wants it.
  bool active_ = true;
  PixelRect placed_{};
};

}  // namespace vantrel::desktop
