#pragma once

// Guidance between two players' cards: while the card turns or shows its back, the finishing
// control looks idle (it does nothing then); once the card is turned back after reading, a message
// asks for the device to go to the next player, until the flip control is back for that player
// or the game is over. After the last card nobody is next: no message.

#include "game/Off_word.h"
#include "platform/component.h"

namespace vantrel::game {

class PassGuide final : public platform::Component {
 public:
  platform::Object* pass_hint = nullptr;  // the message
  platform::Object* button_flip_card = nullptr;  // shown again for the next player
  platform::Object* button_left_card = nullptr;  // the finishing control
  platform::Object* button_left_card_idle = nullptr;  // its idle look, laid over it
  const Off_word* game = nullptr;  // tells the last card

  // A turn of the card began: the finishing control does nothing until the face is up.
  void card_turning();
  // The face is up: the finishing control turns the card back.
  void card_face_up();
  // The card is back on its back after reading: the device goes to the next player.
  void card_passed();
  void update(float dt) override;
  double frame_step_due_in() const override;
};

}  // namespace vantrel::game
