#pragma once

// A pointer (mouse, finger or pen) over the scene. A button acts when the pointer goes up over the
// button it went down on, and looks pressed while the pointer is held over it; moving off it and
// letting go cancels. A slider follows the pointer from the moment it goes down. A press that goes
// down less than kSettleSeconds after the current screen or an overlay appeared is not taken, nor
// is one that began on an earlier screen: a habitual double press acts once.

#include <functional>

#include "engine/front_end.h"
#include "engine/game_object.h"

namespace vantrel::engine {

class PointerInput {
 public:
  static constexpr double kSettleSeconds = 0.3;

  struct Hooks {
    std::function<GameObject*(float x, float y)> hit_test;  // the topmost shown control there
    std::function<void(GameObject& button)> press;  // what a button does when pressed
    std::function<void(GameObject& slider, float x)> drag;  // the slider takes the value under x
  };
  explicit PointerInput(Hooks hooks) : hooks_(std::move(hooks)) {}

  // `now`: the real time of this frame; `settled_from`: when the current screen or the latest
  // overlay appeared, on the same clock.
  void handle(const PointerEvent& event, double now, double settled_from);
  // A new screen: the press in progress ends without effect, even when the pointer goes up later.
  void drop();
  // Ends a press or a drag whose control is hidden or destroyed (call before it is deleted).
  void check_shown();
  const GameObject* pressed() const { return pressed_; }

 private:
  void set_pressed(GameObject* button);
  void show_pressed(bool pressed);

  Hooks hooks_;
  GameObject* pressed_ = nullptr;  // the button the pointer went down on
  GameObject* dragging_ = nullptr;  // the slider the pointer went down on
};

}  // namespace vantrel::engine
