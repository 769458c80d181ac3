#pragma once

// The start control of the player-count screen, the copy of the chosen count, and the count of
// the last game, which the screen shows and the next game deals until the slider is moved.

#include <string_view>

#include "platform/component.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

// The slider's range and its position when nothing else is known.
inline constexpr int kFewestPlayers = 3;
inline constexpr int kMostPlayers = 20;
inline constexpr int kFirstPlayers = 5;

// Written with the number of players whenever a game starts.
using platform::kLastPlayerCountKey;

// The count of the last game when it lies in the slider's range, else kFirstPlayers.
int remembered_player_count(int stored);
int remembered_player_count(platform::SettingsStore& settings);
void remember_player_count(platform::SettingsStore& settings, int players);
// What the player-count screen shows and a game started from it deals: the slider's value once
// it was moved since the last game start, else the remembered count.
float chosen_player_count(platform::SettingsStore& settings);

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
