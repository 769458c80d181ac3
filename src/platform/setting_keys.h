#pragma once

// Every key of the settings store, defined once. The strings are what stored files and the
// page's localStorage hold: they never change.

#include <string_view>

namespace vantrel::platform {

// The replay count: the number of players of the last game when it was replayed, else 0.
inline constexpr std::string_view kNumberPlayersKey = "number_players";
// 1 when the background music is switched off, 0 (or missing) when it is on.
inline constexpr std::string_view kAudioSourceAppKey = "AudioSource_app";
// The language chosen in the game (platform/language_choice.h).
inline constexpr std::string_view kLanguageChoiceKey = "language_choice";
// The length of the discussion timer in seconds.
inline constexpr std::string_view kTimerSecondsKey = "timer_seconds";
// The players' own words, a text of one word a line.
inline constexpr std::string_view kOwnWordsKey = "own_words";
// 1: the game deals the own words.
inline constexpr std::string_view kUseOwnWordsKey = "use_own_words";
// The number of players of the last game started: what "Play" shows and deals next.
inline constexpr std::string_view kLastPlayerCountKey = "last_player_count";
// The players' names, a text of one name a line, in the order of their cards.
inline constexpr std::string_view kPlayerNamesKey = "player_names";
// 1: the game deals one card per name.
inline constexpr std::string_view kUseNamesKey = "use_names";
// The number of Vantrels the players chose, 1 to 3 (fewer when the players allow fewer).
inline constexpr std::string_view kVantrelCountKey = "vantrel_count";
// The scores of the evening, a text of one line a player (by name, or by seat).
inline constexpr std::string_view kScoresKey = "scores";
// The decks of the word lists: the prefix of one text key per list ("word_deck_en", "word_deck_own").
inline constexpr std::string_view kWordDeckKeyPrefix = "word_deck_";

}  // namespace vantrel::platform
