/*
 * Applies the shared line-list functions to the players' names, with the names' own key and
 * limits, and decides whether a game uses them.
 */
#include "game/player_names.h"

#include <iterator>

namespace vantrel::game {

WordRefusal check_new_name(const std::vector<std::string>& list, std::string_view name) {
  return check_new_entry(list, name, kPlayerNameLimits);
}

std::vector<std::string> load_player_names(platform::SettingsStore& settings, platform::DebugLog& log) {
  return load_line_list(settings, kPlayerNamesKey, kPlayerNameLimits, log);
}

bool store_player_names(platform::SettingsStore& settings, const std::vector<std::string>& list) {
  return store_line_list(settings, kPlayerNamesKey, list);
}

bool names_switched_on(platform::SettingsStore& settings) { return settings.get_int(kUseNamesKey) == 1; }

std::vector<std::string> names_in_play(platform::SettingsStore& settings, platform::DebugLog& log) {
  if (!names_switched_on(settings)) return {};
  std::vector<std::string> names = load_player_names(settings, log);
  // Too few names count as none, so a caller need only test for an empty list.
  if (names.size() < kFewestNamedPlayers) return {};
  return names;
}

std::vector<std::string> move_name(std::vector<std::string> list, std::size_t from, std::size_t to) {
  if (from >= list.size() || to >= list.size() || from == to) return list;
  std::string name = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` is the place in the finished list, so it needs no shift after the erase: moving 0 to 2 in
  // A B C D leaves B C D, then gives B C A D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(name));
  return list;
}

}  // namespace vantrel::game
