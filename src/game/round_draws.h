#pragma once

// What is drawn for a round besides the word: the Vantrels' turns (one Vantrel, as the game has
// always dealt, or up to one for every three players) and who gives the first clue, going which
// way round.

#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

using platform::kVantrelCountKey;
inline constexpr int kMostVantrels = 3;

// How many Vantrels a game of `players` may have: one for every three players, at least 1 and
// at most 3 (3-5 players: 1; 6-8: up to 2; 9 and more: up to 3).
int allowed_vantrels(int players);
// The stored choice (1 when missing or out of range), within what `players` allow.
int vantrels_for(platform::SettingsStore& settings, int players);

// `count` different turns from 1 to `players`, in the order drawn: the first is drawn uniformly
// from 1 to `players`, each next one uniformly from the turns not drawn yet. One turn is exactly
// the draw of a single Vantrel; with fewer than one player the only turn is 1, drawn with no number.
std::vector<int> draw_vantrel_turns(platform::Random& random, int players, int count);

// Which way the clues go round from the first speaker: towards the next number (the way the
// device went round: 3, 4, ..., N, 1, 2) or towards the one before.
enum class SpeakingDirection { Onwards, Backwards };

struct FirstSpeaker {
  int player = 0;  // the turn (card number) of the player who starts; 0 while none is chosen
  SpeakingDirection direction = SpeakingDirection::Onwards;
};

// Drawn anew for every round: a player uniformly from `players_in` (turns, in ascending order),
// then the direction. None is chosen (player 0) from an empty list, and no number drawn.
FirstSpeaker choose_first_speaker(platform::Random& random, const std::vector<int>& players_in);
// The turns of `players_in` (ascending) in the order they speak, the first speaker first.
std::vector<int> speaking_order(const FirstSpeaker& first, const std::vector<int>& players_in);

}  // namespace vantrel::game
