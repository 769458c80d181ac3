/*
 * Checks, compares, loads and stores lists of typed entries. Every comparison goes through
 * comparison_key, which trims and then folds case, so a new entry and a stored list are judged by
 * the same idea of "the same". Loading splits the text at line breaks and passes the whole list
 * through damage_of; one bad entry discards them all. Storing checks nothing, so entries must have
 * passed check_new_entry before.
 */
#include "game/typed_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/utf8.h"

namespace vantrel::game {
namespace {

// Counts characters, not bytes, and relies on next_code_point to move `at` forward.
std::size_t count_code_points(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) platform::next_code_point(text, at);
  return count;
}

// Within [first, last], the capital of each pair sits on the even (or odd) code point.
bool pair_capital(char32_t c, char32_t first, char32_t last, bool even) {
  return c >= first && c <= last && ((c % 2 == 0) == even);
}

// Maps a capital to its small letter by fixed distances, one code point to one: 0x41 gives 0x61,
// 0x401 gives 0x451. Whatever lies outside the ranges comes back unchanged.
char32_t fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  // In these blocks a capital is followed directly by its small letter, but the parity changes
  // between ranges: 0x100 (even) gives 0x101, 0x139 (odd) gives 0x13A. 0x130 and 0x131 are left
  // out because they are not such a pair.
  if (pair_capital(c, 0x100, 0x12F, true) || pair_capital(c, 0x132, 0x137, true) ||
      pair_capital(c, 0x139, 0x148, false) || pair_capital(c, 0x14A, 0x177, true) ||
      pair_capital(c, 0x179, 0x17E, false) || pair_capital(c, 0x200, 0x233, true)) {
    return c + 1;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (pair_capital(c, 0x460, 0x481, true) || pair_capital(c, 0x48A, 0x4BF, true) ||
      pair_capital(c, 0x4C1, 0x4CE, false) || pair_capital(c, 0x4D0, 0x4FF, true)) {
    return c + 1;
  }
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
  return c;
}

// Why a stored list cannot be used, or an empty text.
std::string damage_of(const std::vector<std::string>& list, ListLimits limits) {
  if (list.size() > limits.max_entries) {
    return std::to_string(list.size()) + " entries, more than " + std::to_string(limits.max_entries);
  }
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& entry = list[i];
    const std::string which = "entry " + std::to_string(i + 1);
    if (trim_word(entry) != entry) return which + " has spaces around it";
    switch (word_fault(entry)) {
      case WordRefusal::Empty: return which + " is empty";
      case WordRefusal::TooLong: break;  // checked against this list's own limit below
      case WordRefusal::ControlCharacter: return which + " holds a control character or is not UTF-8";
      default: break;
    }
    if (count_code_points(entry) > limits.max_length) return which + " is too long";
    // The set holds comparison keys, so entries that differ only in case count as repeats.
    if (!seen.insert(comparison_key(entry)).second) return which + " repeats an earlier one";
  }
  return {};
}

}  // namespace

std::string fold_case(std::string_view entry) {
  std::string out;
  for (std::size_t at = 0; at < entry.size();) {
    const auto c = platform::decode_code_point(entry, at);
    // The part folded so far is dropped too, so that the result is never half folded.
    if (!c) return std::string(entry);  // not UTF-8: compared as it is
    platform::append_utf8(out, fold(*c));
  }
  return out;
}

std::string comparison_key(std::string_view entry) { return fold_case(trim_word(entry)); }

WordRefusal check_new_entry(const std::vector<std::string>& list, std::string_view entry, ListLimits limits) {
  const WordRefusal fault = word_fault(entry);
  // A TooLong from word_fault is passed over, since the length that counts here is the one in
  // `limits`.
  if (fault == WordRefusal::Empty || fault == WordRefusal::ControlCharacter) return fault;
  if (count_code_points(entry) > limits.max_length) return WordRefusal::TooLong;
  const std::string key = comparison_key(entry);
  if (std::any_of(list.begin(), list.end(), [&](const std::string& e) { return comparison_key(e) == key; })) {
    return WordRefusal::Duplicate;
  }
  // Tested last, so a repeated entry is reported as Duplicate even when the list is full.
  if (list.size() >= limits.max_entries) return WordRefusal::ListFull;
  return WordRefusal::None;
}

std::vector<std::string> load_line_list(platform::SettingsStore& settings, std::string_view key, ListLimits limits,
                                        platform::DebugLog& log) {
  const std::string text = settings.get_text(key);
  std::vector<std::string> list;
  // Without this exit an empty setting would split into one empty entry instead of none.
  if (text.empty()) return list;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    list.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (const std::string damage = damage_of(list, limits); !damage.empty()) {
    log.log(std::string(key) + ": the stored list is damaged (" + damage + "); it reads as empty");
    // Only the result is empty; the setting keeps its damaged text until something is stored under
    // the key.
    return {};
  }
  return list;
}

// Joins with a break between entries and none at the end, as the loader would read a last break as
// one more, empty entry. An empty list is stored as an empty text.
bool store_line_list(platform::SettingsStore& settings, std::string_view key, const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& entry : list) text += (text.empty() ? "" : "\n") + entry;
  return settings.set_text(key, text);
}

}  // namespace vantrel::game
