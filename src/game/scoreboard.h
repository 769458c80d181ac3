#pragma once

// The scores of an evening, kept across games and restarts under the text setting `scores`.
// A game with names adds its points to the names (ignoring case, as the list compares them), a
// game without names to the seats ("Player N"), so that scores follow the people when names are
// used and the places at the table otherwise. One entry a line: "n<TAB>POINTS<TAB>NAME" or
// "s<TAB>POINTS<TAB>SEAT". A damaged text reads as no scores, with one log line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

using platform::kScoresKey;
inline constexpr int kMostPoints = 999999;  // a score stops growing there
inline constexpr std::size_t kMostScoreEntries = 200;  // beyond, the oldest entries are dropped

struct ScoreEntry {
  std::string name;  // empty for a seat
  int seat = 0;  // the card number, for an entry without a name
  int points = 0;
  bool operator==(const ScoreEntry&) const = default;
};

class Scoreboard {
 public:
  static Scoreboard load(platform::SettingsStore& settings, platform::DebugLog& log);
  bool store(platform::SettingsStore& settings) const;

  // Adds a round's points, `points[k]` to player k + 1: to `names[k]` when names are given (one
  // per player), else to seat k + 1.
  void add_round(const std::vector<int>& points, const std::vector<std::string>& names);
  // One line per player of a game, in turn order, with the points so far (0 for a newcomer).
  std::vector<ScoreEntry> lines_for(int players, const std::vector<std::string>& names) const;
  int points_of_name(std::string_view name) const;
  int points_of_seat(int seat) const;
  void reset() { entries_.clear(); }

  const std::vector<ScoreEntry>& entries() const { return entries_; }
  std::string serialize() const;
  // Reads a stored text into `entries`; false, with the reason, when it is damaged.
  static bool parse(std::string_view text, std::vector<ScoreEntry>& entries, std::string& problem);

 private:
  // The entry of that name (ignoring case), or with `name` null of that seat; -1 when none.
  std::ptrdiff_t find(const std::string* name, int seat) const;
  std::vector<ScoreEntry> entries_;  // the oldest first
};

}  // namespace vantrel::game
