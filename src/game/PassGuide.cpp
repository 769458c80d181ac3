/*
 * Swaps the idle look of the finishing control as the card turns, and shows a hint to pass the
 * device on, which update hides once the flip control is back or the finishing control is gone.
 */
#include "game/PassGuide.h"

namespace vantrel::game {

void PassGuide::card_turning() {
  if (button_left_card_idle) button_left_card_idle->set_active(true);
}

void PassGuide::card_face_up() {
  if (button_left_card_idle) button_left_card_idle->set_active(false);
}

void PassGuide::card_passed() {
  if (button_left_card_idle) button_left_card_idle->set_active(true);
  // Must run before Off_word::update counts this card: with 3 players, finish is still 2 on the
  // third card, and last_card tests 2 + 1 against 3.
  if (pass_hint && !(game && game->last_card())) pass_hint->set_active(true);
}

void PassGuide::update(float) {
  if (!pass_hint || !pass_hint->active_self()) return;
  const bool next_ready = button_flip_card && button_flip_card->shown();
  const bool game_over = button_left_card && !button_left_card->shown();
  if (next_ready || game_over) pass_hint->set_active(false);
}

// The hint waits for what other steps change: a frame follows when the hint should go.
double PassGuide::frame_step_due_in() const {
  if (!pass_hint || !pass_hint->active_self()) return kOnInputOnly;
  const bool next_ready = button_flip_card && button_flip_card->shown();
  const bool game_over = button_left_card && !button_left_card->shown();
  return next_ready || game_over ? 0 : kOnInputOnly;
}

}  // namespace vantrel::game
