/*
 * Fills in SDL_Event values by hand, so a test can hand them to the input code without a window or
 * SDL's queue. Each builder sets the type and a few fields of that event kind.
 */
#pragma once

// SDL events as the window would receive them, for the tests of the desktop's input.

#include <SDL.h>

#include <cstring>

namespace vantrel::desktop::test_events {

// With SDL_TOUCH_MOUSEID as which, this is a click SDL made from a touch.
inline SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives x and y as fractions of the window, 0 to 1, not pixels.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

inline SDL_Event text_event(Uint32 type, const char* text) {
  SDL_Event e{};
  e.type = type;
  // A text too long for the field is cut by bytes, even inside a character.
  if (type == SDL_TEXTINPUT) std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  if (type == SDL_TEXTEDITING) std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
  return e;
}

}  // namespace vantrel::desktop::test_events
