#pragma once

// The start control of the player-count screen, and the copy of the chosen count.

#include "platform/component.h"

namespace vantrel::game {

// Forgets the replay count when its screen starts; its start control loads the game screen.
class ChangeSceneToWord final : public platform::Component {
 public:
  platform::SoundSource* next = nullptr;

  void start() override;
  void NextScene_word();
};

class Turns_Number final : public platform::Component {
 public:
  float total_players = 0;

  void start() override;
};

}  // namespace vantrel::game
