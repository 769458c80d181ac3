#pragma once

// The players' names: the rule a new name must pass (that of the own words, with limits of its
// own) and the list as it is stored, one name a line, with the switch that deals one card per
// name. A game uses the names only with the switch on and at least three names.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/own_word_list.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

using platform::kPlayerNamesKey;
using platform::kUseNamesKey;
inline constexpr std::size_t kMaxNameLength = 24;  // characters
inline constexpr std::size_t kMaxPlayerNames = 20;
inline constexpr std::size_t kFewestNamedPlayers = 3;
inline constexpr ListLimits kPlayerNameLimits{kMaxNameLength, kMaxPlayerNames};

// Why `name` (already trimmed) cannot join `list`, or None.
WordRefusal check_new_name(const std::vector<std::string>& list, std::string_view name);

// The stored list; a damaged one reads as empty, with one log line that says why.
std::vector<std::string> load_player_names(platform::SettingsStore& settings, platform::DebugLog& log);
bool store_player_names(platform::SettingsStore& settings, const std::vector<std::string>& list);
bool names_switched_on(platform::SettingsStore& settings);

// The names a game deals to, in the list's order: the stored list when the switch is on and it
// holds at least three names, else none (the game counts players by number).
std::vector<std::string> names_in_play(platform::SettingsStore& settings, platform::DebugLog& log);

// The list with the name at `from` moved to `to` (both 0-based; out of range: unchanged).
std::vector<std::string> move_name(std::vector<std::string> list, std::size_t from, std::size_t to);

}  // namespace vantrel::game
