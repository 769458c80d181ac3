#pragma once

// The rule and storage of a list the players type other than the own words (the players' names),
// and the comparison of entries of the built-in word lists, names and scores: one text of entries
// separated by line breaks, an entry trimmed, refused when empty, too long, holding a control
// character, the same as an earlier one ignoring case and the spaces around it, or one too many.
// The own words compare through the platform's Unicode library (own_word_rule.h); these lists keep
// the simple case fold below, which covers the letters of the game's languages.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/own_word_rule.h"
#include "platform/debug_log.h"
#include "platform/settings_store.h"

namespace vantrel::game {

// What a typed list allows: the longest entry in characters, and the most entries.
struct ListLimits {
  std::size_t max_length;
  std::size_t max_entries;
};
inline constexpr ListLimits kOwnWordLimits{kMaxWordLength, kMaxOwnWords};

// The entry in one case, for comparisons that ignore case (Latin, Greek, Cyrillic, full-width).
std::string fold_case(std::string_view entry);
// What two entries are compared by when case and the spaces around them are ignored: the one
// place that decides whether two entries of such a list are the same.
std::string comparison_key(std::string_view entry);

// Why `entry` (already trimmed) cannot join `list` under `limits`, or None.
WordRefusal check_new_entry(const std::vector<std::string>& list, std::string_view entry, ListLimits limits);
// The stored list under `key`; a damaged one reads as empty, with one log line that says why.
std::vector<std::string> load_line_list(platform::SettingsStore& settings, std::string_view key, ListLimits limits,
                                        platform::DebugLog& log);
bool store_line_list(platform::SettingsStore& settings, std::string_view key, const std::vector<std::string>& list);

}  // namespace vantrel::game
