#pragma once

// Who gives the first clue: when the deal ends, the label names the player the game drew and the
// one after them in the direction drawn, so that the group sees which way round the clues go.

#include "game/Off_word.h"
#include "platform/component.h"

namespace vantrel::game {

class WhoStarts final : public platform::Component {
 public:
  const Off_word* game = nullptr;
  platform::Label* first_speaker = nullptr;

  // Runs when the end of the deal shows it, after the game drew the first speaker.
  void start() override;
};

}  // namespace vantrel::game
