/*
 * Keeps running scores for players known by name or by seat number, and stores them as text, one
 * entry a line. parse reads back what serialize writes and refuses the whole text at the first bad
 * line. An entry with an empty name belongs to a seat; find relies on this to keep the two kinds
 * apart, so points won by seat never pass to a name. The entries stand in order of play, the
 * latest last, and add_round relies on that order when it drops the oldest.
 */
#include "game/scoreboard.h"

#include <algorithm>
#include <charconv>

#include "game/own_word_list.h"
#include "game/player_names.h"

namespace vantrel::game {
namespace {

bool read_int(std::string_view field, int& value) {
  // from_chars accepts a minus, so without this test "-5" would be read as a number.
  if (field.empty() || field.front() == '+' || field.front() == '-') return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The number must fill the field: "12a" stops early and fails, and a number too large for an int
  // comes back as an error.
  return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

Scoreboard Scoreboard::load(platform::SettingsStore& settings, platform::DebugLog& log) {
  Scoreboard board;
  std::string problem;
  if (!parse(settings.get_text(kScoresKey), board.entries_, problem)) {
    log.log(std::string(kScoresKey) + ": the stored scores are damaged (" + problem + "); they read as none");
    // parse may have added good lines before it met the bad one; they are dropped, so that damaged
    // scores read as none and not as a part.
    board.entries_.clear();
  }
  return board;
}

bool Scoreboard::store(platform::SettingsStore& settings) const { return settings.set_text(kScoresKey, serialize()); }

std::string Scoreboard::serialize() const {
  std::string text;
  for (const ScoreEntry& e : entries_) {
    if (!text.empty()) text += '\n';
    // Three fields parted by tabs: the kind, the points, then the name or seat. Ana with 12 points
    // is "n\t12\tAna"; seat 3 with 7 points is "s\t7\t3".
    text += (e.name.empty() ? "s\t" : "n\t") + std::to_string(e.points) + '\t' +
            (e.name.empty() ? std::to_string(e.seat) : e.name);
  }
  return text;
}

// Fills `entries` line by line. On failure `problem` says why and `entries` may hold the lines
// read so far, so the caller must clear it.
bool Scoreboard::parse(std::string_view text, std::vector<ScoreEntry>& entries, std::string& problem) {
  entries.clear();
  if (text.empty()) return true;
  std::vector<std::string> names;
  // The length limit is that of a player's name, but the count is the scoreboard's: it may
  // remember more names than one game can have.
  const ListLimits limits{kMaxNameLength, kMostScoreEntries};
  for (std::size_t at = 0, line = 1;; ++line) {
    const std::size_t end = text.find('\n', at);
    const std::string_view row = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    const std::size_t tab1 = row.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    ScoreEntry entry;
    const std::string where = "line " + std::to_string(line);
    // The first tab must stand at 1, right after the one-letter kind; this also makes row[0] valid
    // to read. In "n\t12\tAna" the second tab is at 4, so the points are the 2 characters from 2
    // on.
    if (tab2 == std::string_view::npos || tab1 != 1 || (row[0] != 'n' && row[0] != 's') ||
        !read_int(row.substr(2, tab2 - 2), entry.points) || entry.points > kMostPoints) {
      problem = where + " is no score";
      return false;
    }
    const std::string_view who = row.substr(tab2 + 1);
    if (row[0] == 's') {
      if (!read_int(who, entry.seat) || entry.seat < 1) {
        problem = where + " names no seat";
        return false;
      }
      // Each seat may appear once: find stops at the first match, so the points of a second entry
      // would never be seen.
      if (std::any_of(entries.begin(), entries.end(),
                      [&](const ScoreEntry& e) { return e.name.empty() && e.seat == entry.seat; })) {
        problem = where + " repeats a seat";
        return false;
      }
    } else {
      if (trim_word(who) != who || check_new_entry(names, who, limits) != WordRefusal::None) {
        problem = where + " holds a name that cannot be one, or one already scored";
        return false;
      }
      entry.name = std::string(who);
      names.push_back(entry.name);
    }
    entries.push_back(std::move(entry));
    if (entries.size() > kMostScoreEntries) {
      problem = "more than " + std::to_string(kMostScoreEntries) + " entries";
      return false;
    }
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}

// Looks for a name when `name` is given, else for `seat`; the other argument is ignored. Gives the
// entry's index, or -1. Names match by their comparison key, not by their exact spelling.
std::ptrdiff_t Scoreboard::find(const std::string* name, int seat) const {
  const std::string key = name ? comparison_key(*name) : std::string();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const ScoreEntry& e = entries_[i];
    if (name ? (!e.name.empty() && comparison_key(e.name) == key) : (e.name.empty() && e.seat == seat)) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

void Scoreboard::add_round(const std::vector<int>& points, const std::vector<std::string>& names) {
  const bool named = !names.empty();
  // points[k] belongs to names[k], or to seat k + 1 without names. With names, the shorter of the
  // two lists ends the loop.
  for (std::size_t k = 0; k < points.size() && (!named || k < names.size()); ++k) {
    const int seat = static_cast<int>(k) + 1;
    const std::ptrdiff_t at = find(named ? &names[k] : nullptr, seat);
    ScoreEntry entry;
    if (at >= 0) {
      entry = entries_[static_cast<std::size_t>(at)];
      // Taken out here and put back at the end below, with its old points carried over in the
      // copy. A player without an entry starts from 0.
      entries_.erase(entries_.begin() + at);
    }
    // A name keeps the spelling the list has now; a seat is its number.
    if (named) entry.name = trim_word(names[k]);
    else entry.seat = seat;
    // A negative result for the round counts as 0, so a total never falls, and it stops at
    // kMostPoints, the most parse accepts.
    entry.points = std::clamp(entry.points + std::max(points[k], 0), 0, kMostPoints);
    // The entries last played stand last, so that the ones dropped beyond the limit are the oldest.
    entries_.push_back(std::move(entry));
  }
  // Trimmed once the whole round is in, so that players of this round are not dropped while older
  // entries remain.
  if (entries_.size() > kMostScoreEntries) {
    entries_.erase(entries_.begin(),
                   entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - kMostScoreEntries));
  }
}

// One line for each player of the game in seat or list order, not in order of points. Those
// without an entry get a line with 0, and nothing is added to the scoreboard.
std::vector<ScoreEntry> Scoreboard::lines_for(int players, const std::vector<std::string>& names) const {
  const bool named = !names.empty();
  std::vector<ScoreEntry> lines;
  for (int k = 0; k < players && (!named || static_cast<std::size_t>(k) < names.size()); ++k) {
    ScoreEntry line;
    if (named) line.name = names[static_cast<std::size_t>(k)];
    else line.seat = k + 1;
    line.points = named ? points_of_name(line.name) : points_of_seat(line.seat);
    lines.push_back(std::move(line));
  }
  return lines;
}

int Scoreboard::points_of_name(std::string_view name) const {
  // find takes a pointer to a std::string, so the view is copied first. The seat passed with it
  // plays no part.
  const std::string n(name);
  const std::ptrdiff_t at = find(&n, 0);
  return at < 0 ? 0 : entries_[static_cast<std::size_t>(at)].points;
}

int Scoreboard::points_of_seat(int seat) const {
  const std::ptrdiff_t at = find(nullptr, seat);
  return at < 0 ? 0 : entries_[static_cast<std::size_t>(at)].points;
}

}  // namespace vantrel::game
