#include "engine/pointer_input.h"

namespace vantrel::engine {
namespace {

// Frame times add up in floating point: 18 frames of 1/60 s are 0.3 s even when they sum a hair less.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void PointerInput::show_pressed(bool pressed) {
  if (pressed_ && pressed_->button()) pressed_->button()->pressed = pressed;
}

void PointerInput::set_pressed(GameObject* button) {
  show_pressed(false);
  pressed_ = button;
  show_pressed(true);
}

void PointerInput::drop() {
  set_pressed(nullptr);
  dragging_ = nullptr;
}

void PointerInput::check_shown() {
  if (pressed_ && (pressed_->destroyed() || !pressed_->shown())) set_pressed(nullptr);
  if (dragging_ && (dragging_->destroyed() || !dragging_->shown())) dragging_ = nullptr;
}

void PointerInput::handle(const PointerEvent& event, double now, double settled_from) {
  check_shown();
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      drop();  // a second pointer going down replaces the first
      if (now - settled_from < kSettleSeconds - kTimeSlack) return;
      GameObject* target = hooks_.hit_test(event.x, event.y);
      if (!target) return;
      if (target->slider()) {
        dragging_ = target;
        hooks_.drag(*target, event.x);
      } else if (target->button()->interactable) {  // a disabled button takes the press, and shows nothing
        set_pressed(target);
      }
      return;
    }
    case PointerEvent::Kind::Move:
      if (dragging_) hooks_.drag(*dragging_, event.x);
      // Off the button the press looks released; back on it, pressed again.
      if (pressed_) pressed_->button()->pressed = hooks_.hit_test(event.x, event.y) == pressed_;
      return;
    case PointerEvent::Kind::Up: {
      if (dragging_) hooks_.drag(*dragging_, event.x);
      GameObject* const button = pressed_;
      const bool over = button && hooks_.hit_test(event.x, event.y) == button;
      drop();
      if (over) hooks_.press(*button);
      return;
    }
    case PointerEvent::Kind::Cancel: drop(); return;
  }
}

}  // namespace vantrel::engine
