/*
 * Translates one SDL event at a time into entries of the caller's input queue, and returns whether
 * that event added input, calls for a redraw or asks to quit. Two flags remember whether the left
 * button or a finger is pressing; moves and releases are passed on only while the matching flag is
 * set. Pointer positions are first brought to drawable pixels, then pointer() maps them to
 * reference coordinates. Key handling also depends on whether SDL's text input is active at that
 * moment.
 */
#include "frontends/desktop/input_events.h"

namespace vantrel::desktop {

using Kind = engine::PointerEvent::Kind;

// Expects drawable pixels, not window coordinates: add() converts mouse and finger positions
// before it calls this.
void InputGatherer::pointer(Kind kind, float pixel_x, float pixel_y, const Viewport& viewport,
                            frontends::InputQueue& input) {
  input.for_press().pointer.push_back({kind, viewport.reference_x(pixel_x), viewport.reference_y(pixel_y)});
}

EventEffect InputGatherer::add(const SDL_Event& e, const Viewport& viewport, float pixels_per_point,
                               frontends::InputQueue& input) {
  switch (e.type) {
    case SDL_QUIT: return EventEffect::Quit;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return EventEffect::Quit;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Another window took the pointer: a press in progress ends without acting.
          if (!mouse_down_ && !finger_down_) return EventEffect::None;
          // Both flags are cleared along with the Cancel, so a release that still arrives
          // afterwards finds no press in progress and adds no Up behind it.
          mouse_down_ = finger_down_ = false;
          input.for_press().pointer.push_back({Kind::Cancel, 0, 0});
          return EventEffect::Input;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return EventEffect::Redraw;
        default: return EventEffect::None;
      }
    // The accelerated renderer lost its textures (the frame kept in one among them).
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return EventEffect::Redraw;
    case SDL_TEXTINPUT:
      input.for_typing().text.push_back({engine::TextInput::Kind::Insert, e.text.text});
      return EventEffect::Input;
    case SDL_TEXTEDITING:
      // The input method's composition so far; SDL sends it again whole at every change.
      input.for_typing().text.push_back({engine::TextInput::Kind::Compose, e.edit.text});
      return EventEffect::Input;
    case SDL_KEYDOWN:
      // Editing keys repeat while held; they only matter while a text field takes the typing.
      if (SDL_IsTextInputActive() && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        input.for_typing().text.push_back({engine::TextInput::Kind::Backspace, {}});
        return EventEffect::Input;
      }
      // Past this point only the first press of a key counts: a held Enter submits once and a held
      // Escape goes back once.
      if (e.key.repeat) return EventEffect::None;
      if (SDL_IsTextInputActive() &&
          (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
        input.for_typing().text.push_back({engine::TextInput::Kind::Submit, {}});
        return EventEffect::Input;
      }
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        input.press_back();
        return EventEffect::Input;
      }
      return EventEffect::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return EventEffect::None;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (!down && !mouse_down_) return EventEffect::None;
      mouse_down_ = down;
      // The mouse reports window coordinates: at 2 pixels per point, x 100 becomes pixel 200
      // before the viewport maps it.
      pointer(down ? Kind::Down : Kind::Up, static_cast<float>(e.button.x) * pixels_per_point,
              static_cast<float>(e.button.y) * pixels_per_point, viewport, input);
      return EventEffect::Input;
    }
    case SDL_MOUSEMOTION:
      // Only a drag matters: the slider follows a held button.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return EventEffect::None;
      pointer(Kind::Move, static_cast<float>(e.motion.x) * pixels_per_point,
              static_cast<float>(e.motion.y) * pixels_per_point, viewport, input);
      return EventEffect::Input;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const float x = e.tfinger.x * static_cast<float>(viewport.pixel_width);
      // The viewport's size is already in drawable pixels, so pixels_per_point is not applied
      // here: 0.5 of a height of 900 is pixel 450.
      const float y = e.tfinger.y * static_cast<float>(viewport.pixel_height);
      if (e.type == SDL_FINGERDOWN) {
        // The first finger owns the press. A second one landing meanwhile must not replace
        // finger_, or the first one's moves and lift would no longer match.
        if (finger_down_) return EventEffect::None;
        finger_down_ = true;
        finger_ = e.tfinger.fingerId;
        pointer(Kind::Down, x, y, viewport, input);
        return EventEffect::Input;
      }
      if (!finger_down_ || e.tfinger.fingerId != finger_) return EventEffect::None;
      // Cleared at the lift, so that the next finger can start a press whatever its id.
      if (e.type == SDL_FINGERUP) finger_down_ = false;
      pointer(e.type == SDL_FINGERUP ? Kind::Up : Kind::Move, x, y, viewport, input);
      return EventEffect::Input;
    }
    default: return EventEffect::None;
  }
}

}  // namespace vantrel::desktop
