#pragma once

// The players' own words: the rule a new word must pass, and the list as it is stored in the
// settings, one text of words separated by line breaks (a word can hold no line break).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"
#include "platform/settings_store.h"

namespace vantrel::game {

inline constexpr std::string_view kOwnWordsKey = "own_words";     // the list, a text
inline constexpr std::string_view kUseOwnWordsKey = "use_own_words";  // 1: deal the own words
inline constexpr std::size_t kMaxWordLength = 40;  // characters
inline constexpr std::size_t kMaxOwnWords = 500;

enum class WordRefusal { None, Empty, TooLong, Duplicate, ControlCharacter, ListFull };

// The word without the spaces around it (every Unicode space; other characters are the word's).
std::string trim_word(std::string_view word);
// Why `word` (already trimmed) cannot join `list`, or None.
WordRefusal check_new_word(const std::vector<std::string>& list, std::string_view word);
// The word in one case, for comparisons that ignore case (Latin, Greek, Cyrillic, full-width).
std::string fold_case(std::string_view word);

// The stored list; a damaged one reads as empty, with one log line that says why.
std::vector<std::string> load_own_words(platform::SettingsStore& settings, platform::DebugLog& log);
bool store_own_words(platform::SettingsStore& settings, const std::vector<std::string>& list);
// A change of the list made on the list as it is stored when the change is written, so that what
// another copy of the program added or removed meanwhile is kept: adding a word the list holds
// already (ignoring case), or one past the limit, adds nothing, and removing a word it does not
// hold removes nothing. A damaged stored list counts as empty, as it reads.
bool add_own_word(platform::SettingsStore& settings, const std::string& word);
bool remove_own_word(platform::SettingsStore& settings, const std::string& word);
bool own_words_in_use(platform::SettingsStore& settings);

}  // namespace vantrel::game
