/*
 * Runs three small effects: the card's animation, a timed flash and a transition switched on at
 * the start.
 */
#include "game/card_effects.h"

#include <algorithm>

namespace vantrel::game {

void flip::start() { reverse = object().animation(); }

void flip::touch_card() {
  if (reverse) reverse->play_default();
}

void Collider::on_contact(platform::Object&) {
  vantrel_glass->set_active(true);
  // A contact during a flash doesn't reset timer_glass, so it doesn't lengthen the flash.
  my_init = 1;
}

void Collider::update(float dt) {
  if (my_init != 1) return;
  timer_glass += dt;
  if (timer_glass > 0.25f) {
    vantrel_glass->set_active(false);
    timer_glass = 0;
    my_init = 0;
  }
}

double Collider::frame_step_due_in() const {
  if (my_init != 1) return kOnInputOnly;
  // At 0.1 s into the flash, the next step is due in 0.15 s.
  return std::max(0.0, 0.25 - static_cast<double>(timer_glass));
}

void Transition_Play::start() { tran_play->set_enabled(true); }

}  // namespace vantrel::game
