#include "game/own_word_list.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/utf8.h"

namespace vantrel::game {
namespace {

std::optional<std::u32string> decode(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) {
    const auto cp = platform::decode_code_point(s, at);
    if (!cp) return std::nullopt;
    out += *cp;
  }
  return out;
}

bool is_space(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Control characters, and the two separators that break a line as they do.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Within [first, last], the capital of each pair sits on the even (or odd) code point.
bool pair_capital(char32_t c, char32_t first, char32_t last, bool even) {
  return c >= first && c <= last && ((c % 2 == 0) == even);
}

char32_t fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (pair_capital(c, 0x100, 0x12F, true) || pair_capital(c, 0x132, 0x137, true) || pair_capital(c, 0x139, 0x148, false) ||
      pair_capital(c, 0x14A, 0x177, true) || pair_capital(c, 0x179, 0x17E, false) || pair_capital(c, 0x200, 0x233, true)) {
    return c + 1;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (pair_capital(c, 0x460, 0x481, true) || pair_capital(c, 0x48A, 0x4BF, true) || pair_capital(c, 0x4C1, 0x4CE, false) ||
      pair_capital(c, 0x4D0, 0x4FF, true)) {
    return c + 1;
  }
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
  return c;
}

std::vector<std::string> split_own_words(std::string_view text) {
  std::vector<std::string> list;
  if (text.empty()) return list;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    list.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return list;
}

std::string join_own_words(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& word : list) text += (text.empty() ? "" : "\n") + word;
  return text;
}

// Why a stored list cannot be used, or an empty text.
std::string damage_of(const std::vector<std::string>& list) {
  if (list.size() > kMaxOwnWords) return std::to_string(list.size()) + " words, more than " + std::to_string(kMaxOwnWords);
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& word = list[i];
    if (trim_word(word) != word) return "word " + std::to_string(i + 1) + " has spaces around it";
    const WordRefusal refusal = check_new_word(seen, word);
    if (refusal == WordRefusal::Empty) return "word " + std::to_string(i + 1) + " is empty";
    if (refusal == WordRefusal::TooLong) return "word " + std::to_string(i + 1) + " is too long";
    if (refusal == WordRefusal::Duplicate) return "word " + std::to_string(i + 1) + " repeats an earlier one";
    if (refusal == WordRefusal::ControlCharacter) return "word " + std::to_string(i + 1) + " holds a control character or is not UTF-8";
    seen.push_back(word);
  }
  return {};
}

}  // namespace

std::string trim_word(std::string_view word) {
  const auto text = decode(word);
  if (!text) return std::string(word);  // not UTF-8: left to the check, which refuses it
  std::size_t first = 0, last = text->size();
  while (first < last && is_space((*text)[first])) ++first;
  while (last > first && is_space((*text)[last - 1])) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) platform::append_utf8(out, (*text)[i]);
  return out;
}

std::string fold_case(std::string_view word) {
  const auto text = decode(word);
  if (!text) return std::string(word);
  std::string out;
  for (const char32_t c : *text) platform::append_utf8(out, fold(c));
  return out;
}

WordRefusal check_new_word(const std::vector<std::string>& list, std::string_view word) {
  if (word.empty()) return WordRefusal::Empty;
  const auto text = decode(word);
  if (!text || std::any_of(text->begin(), text->end(), is_control)) return WordRefusal::ControlCharacter;
  if (text->size() > kMaxWordLength) return WordRefusal::TooLong;
  const std::string folded = fold_case(word);
  if (std::any_of(list.begin(), list.end(), [&](const std::string& w) { return fold_case(w) == folded; })) {
    return WordRefusal::Duplicate;
  }
  if (list.size() >= kMaxOwnWords) return WordRefusal::ListFull;
  return WordRefusal::None;
}

std::vector<std::string> load_own_words(platform::SettingsStore& settings, platform::DebugLog& log) {
  std::vector<std::string> list = split_own_words(settings.get_text(kOwnWordsKey));
  if (const std::string damage = damage_of(list); !damage.empty()) {
    log.log(std::string(kOwnWordsKey) + ": the stored list is damaged (" + damage + "); it reads as empty");
    return {};
  }
  return list;
}

bool store_own_words(platform::SettingsStore& settings, const std::vector<std::string>& list) {
  return settings.set_text(kOwnWordsKey, join_own_words(list));
}

bool add_own_word(platform::SettingsStore& settings, const std::string& word) {
  return settings.edit_text(kOwnWordsKey, [word](std::string_view stored) {
    std::vector<std::string> list = split_own_words(stored);
    if (!damage_of(list).empty()) list.clear();  // what the screen showed: an empty list
    if (check_new_word(list, word) == WordRefusal::None) list.push_back(word);
    return join_own_words(list);
  });
}

bool remove_own_word(platform::SettingsStore& settings, const std::string& word) {
  return settings.edit_text(kOwnWordsKey, [word](std::string_view stored) {
    std::vector<std::string> list = split_own_words(stored);
    const auto it = std::find(list.begin(), list.end(), word);
    if (it == list.end()) return std::string(stored);
    list.erase(it);
    return join_own_words(list);
  });
}

bool own_words_in_use(platform::SettingsStore& settings) { return settings.get_int(kUseOwnWordsKey) == 1; }

}  // namespace vantrel::game
