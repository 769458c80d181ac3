/*
 * Compares the engine's focused field with what SDL was last told and calls SDL only on a
 * difference, so it is cheap to run after every frame.
 */
#include "frontends/desktop/text_input.h"

#include <SDL.h>

#include <cmath>

namespace vantrel::desktop {

void TextInputFocus::follow(engine::Engine& engine, const Viewport& viewport, float pixels_per_point) {
  engine::GameObject* field = engine.focused_field();
  if (!field) {
    if (active_) SDL_StopTextInput();
    active_ = false;
    return;
  }
  const PixelRect r = viewport.to_pixels(field->screen_rect());
  const float ppp = pixels_per_point > 0 ? pixels_per_point : 1;
  // On gaining focus the rectangle is set even if unchanged, and before text input starts. At 2
  // pixels per point, a field at pixel 300 is placed at 150.
  if (!active_ || r.x != placed_.x || r.y != placed_.y || r.w != placed_.w || r.h != placed_.h) {
    // In window coordinates, where the input method shows its candidates (below the rectangle).
    SDL_Rect rect{static_cast<int>(std::lround(r.x / ppp)), static_cast<int>(std::lround(r.y / ppp)),
                  static_cast<int>(std::lround(r.w / ppp)), static_cast<int>(std::lround(r.h / ppp))};
    SDL_SetTextInputRect(&rect);
    placed_ = r;
  }
  if (!active_) SDL_StartTextInput();
  active_ = true;
}

}  // namespace vantrel::desktop
