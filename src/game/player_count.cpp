/*
 * Settles how many players the next game has, from the slider or from the count stored in the
 * settings, and handles the move to the game screen.
 */
#include "game/player_count.h"

#include <string>

#include "game/My_Slider.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::game {

int remembered_player_count(int stored) {
  // Both ends of the range count: 3 and 20 are kept, while 2 or 21 gives 5.
  return stored >= kFewestPlayers && stored <= kMostPlayers ? stored : kFirstPlayers;
}

int remembered_player_count(platform::SettingsStore& settings) {
  return remembered_player_count(settings.get_int(kLastPlayerCountKey));
}

void remember_player_count(platform::SettingsStore& settings, int players) {
  // Most games repeat the last count: no write of the settings for an unchanged value.
  if (settings.get_int(kLastPlayerCountKey) != players) settings.set_int(kLastPlayerCountKey, players);
}

float chosen_player_count(platform::SettingsStore& settings) {
  return My_Slider::entrado == 1 ? My_Slider::players : static_cast<float>(remembered_player_count(settings));
}

void ChangeSceneToWord::start() {
  services().settings.set_int(platform::kNumberPlayersKey, 0);
  services().log.log(std::string(platform::kAudioSourceAppKey) + ": " +
                     platform::format_number(services().settings.get_int(platform::kAudioSourceAppKey)));
}

void ChangeSceneToWord::NextScene_word() {
  // `next` must be set before this runs; it is used without a test.
  next->play();
  services().scenes.load("Word");
}

// Copied once: a later move of the slider does not reach total_players.
void Turns_Number::start() { total_players = My_Slider::players; }

}  // namespace vantrel::game
