/*
 * Reads, checks and writes a word list kept in the settings as one text, a word to a line. Loading
 * splits the text and has damage_of test each word against those before it with check_new_word;
 * one bad word makes the whole list read as empty. The tests work on code points, not bytes:
 * decode turns UTF-8 into them and append_utf8 turns them back. Storing tests nothing, so a list
 * should hold only words that went through trim_word and check_new_word.
 */
#include "game/own_words.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vantrel::game {
namespace {

// One code point at `at`, advancing it; nullopt for a malformed or overlong sequence.
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The last byte of the sequence sits at `at + extra` and must lie inside the text. A lone 0xC3
  // at the end has extra 1 and is refused here, before the loop could read past the end.
  if (at + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(at + static_cast<std::size_t>(i));
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The smallest code point that needs each number of extra bytes. The bytes C0 AF decode to 0x2F,
  // which is below 0x80 and so overlong; without this test one character could be spelled in
  // several ways and slip past the comparison of words.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // `at` moves only once the whole sequence has proved good; a failure leaves it where it was, and
  // decode gives up there.
  at += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::optional<std::u32string> decode(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) {
    const auto cp = next_code_point(s, at);
    if (!cp) return std::nullopt;
    out += *cp;
  }
  return out;
}

// The inverse of next_code_point: the code point's size picks the number of bytes, and each byte
// after the first carries six bits. 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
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

// Maps a capital to its small letter by fixed ranges, with no locale, so the answer is the same on
// every device. One code point always gives one code point, and whatever lies outside the ranges
// stays as it is.
char32_t fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  // 0xD7 is the multiplication sign, which stands among the capitals but has no small form.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // The small form of this letter lies back in the Latin-1 block, so neither rule around it fits.
  if (c == 0x178) return 0xFF;
  // Here capitals and small letters alternate, and the parity of the capital changes between
  // ranges: 0x100 folds to 0x101, but 0x139 to 0x13A. The gaps matter too: 0x130 and 0x131, the
  // dotted capital and dotless small i, are no pair and stay distinct.
  if (pair_capital(c, 0x100, 0x12F, true) || pair_capital(c, 0x132, 0x137, true) || pair_capital(c, 0x139, 0x148, false) ||
      pair_capital(c, 0x14A, 0x177, true) || pair_capital(c, 0x179, 0x17E, false) || pair_capital(c, 0x200, 0x233, true)) {
    return c + 1;
  }
  // 0x3A2 is an unassigned place in the row of Greek capitals.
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

// Why a stored list cannot be used, or an empty text.
std::string damage_of(const std::vector<std::string>& list) {
  // Comes first so that the pairwise comparison below never runs over more than kMaxOwnWords
  // words.
  if (list.size() > kMaxOwnWords) return std::to_string(list.size()) + " words, more than " + std::to_string(kMaxOwnWords);
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& word = list[i];
    if (trim_word(word) != word) return "word " + std::to_string(i + 1) + " has spaces around it";
    // `seen` holds only the words before this one, so a repeat is reported at its second place.
    // ListFull needs no branch: `seen` is still shorter than kMaxOwnWords here.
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
  // `last` is one past the end. The second loop stops at `first`, so a word of spaces alone gives
  // an empty text.
  std::size_t first = 0, last = text->size();
  while (first < last && is_space((*text)[first])) ++first;
  while (last > first && is_space((*text)[last - 1])) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) append_utf8(out, (*text)[i]);
  return out;
}

// The form in which words are compared, not shown. Malformed text comes back unchanged, so it
// equals only the same bytes.
std::string fold_case(std::string_view word) {
  const auto text = decode(word);
  if (!text) return std::string(word);
  std::string out;
  for (const char32_t c : *text) append_utf8(out, fold(c));
  return out;
}

// Expects a trimmed word: spaces around it are not refused here, and " a" would count as different
// from "a".
WordRefusal check_new_word(const std::vector<std::string>& list, std::string_view word) {
  if (word.empty()) return WordRefusal::Empty;
  const auto text = decode(word);
  if (!text || std::any_of(text->begin(), text->end(), is_control)) return WordRefusal::ControlCharacter;
  // Counts code points: a word of accented letters may take twice as many bytes and still fit.
  if (text->size() > kMaxWordLength) return WordRefusal::TooLong;
  const std::string folded = fold_case(word);
  if (std::any_of(list.begin(), list.end(), [&](const std::string& w) { return fold_case(w) == folded; })) {
    return WordRefusal::Duplicate;
  }
  // Tested after the duplicates, so that a word already in a full list is reported as Duplicate.
  if (list.size() >= kMaxOwnWords) return WordRefusal::ListFull;
  return WordRefusal::None;
}

std::vector<std::string> load_own_words(platform::SettingsStore& settings, platform::DebugLog& log) {
  const std::string text = settings.get_text(kOwnWordsKey);
  std::vector<std::string> list;
  // Without this return the loop would make one empty word of an empty text, and the list would
  // count as damaged.
  if (text.empty()) return list;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    list.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // The break is tested after the push, so the last word, which no line break follows, is kept.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (const std::string damage = damage_of(list); !damage.empty()) {
    log.log(std::string(kOwnWordsKey) + ": the stored list is damaged (" + damage + "); it reads as empty");
    return {};
  }
  return list;
}

bool store_own_words(platform::SettingsStore& settings, const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& word : list) text += (text.empty() ? "" : "\n") + word;
  return settings.set_text(kOwnWordsKey, text);
}

bool own_words_in_use(platform::SettingsStore& settings) { return settings.get_int(kUseOwnWordsKey) == 1; }

}  // namespace vantrel::game
