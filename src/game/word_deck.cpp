/*
 * Deals the distinct words of a list in random order and keeps the progress as a line of text.
 * distinct_words reduces the list to one entry per comparison key, and the deck's bits, its last
 * word and its size all count in these distinct words; only deal translates back to an index into
 * the list. load reads the text through parse, which accepts it only if size and fingerprint match
 * the list given, and otherwise starts afresh. deal changes only the object, so store must follow
 * for the progress to last.
 */
#include "game/word_deck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "game/own_word_list.h"

namespace vantrel::game {
namespace {

constexpr std::string_view kFormat = "1";
// In the order of words::ListLanguage.
constexpr std::array<std::string_view, words::kListCount> kDeckNames = {"en", "es", "de", "it", "fr", "ru",     "ro",
                                                                        "tr", "uk", "pt", "ca", "zh", "zh_hans"};
constexpr char kHex[] = "0123456789abcdef";

// FNV-1a over the words' keys, each closed by a line break (no key holds one).
std::uint64_t fingerprint_of(const std::vector<std::string>& keys) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](unsigned char c) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  };
  for (const std::string& key : keys) {
    for (const char c : key) mix(static_cast<unsigned char>(c));
    mix('\n');
  }
  return hash;
}

// The space-separated fields of `text`; empty fields (two spaces) are kept, so they fail to parse.
std::vector<std::string_view> fields_of(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(' ', at);
    fields.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

template <typename T>
bool read_number(std::string_view field, T& value, int base = 10) {
  if (field.empty() || field.front() == '+') return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
  // The number must fill the whole field: "12x" is refused, as is a value too large for T.
  return error == std::errc() && end == field.data() + field.size();
}

// Takes small letters only, the form serialize writes; -1 marks any other character.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string_view deck_name(words::ListLanguage list) { return kDeckNames[static_cast<std::size_t>(list)]; }

std::optional<words::ListLanguage> list_of_deck(std::string_view name) {
  for (std::size_t i = 0; i < kDeckNames.size(); ++i) {
    if (kDeckNames[i] == name) return static_cast<words::ListLanguage>(i);
  }
  return std::nullopt;
}

std::string word_deck_key(std::string_view name) { return std::string(kWordDeckKeyPrefix) + std::string(name); }

DistinctWords distinct_words(const words::WordList& list) {
  DistinctWords distinct;
  std::unordered_map<std::string, int> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string key = comparison_key(list[i]);
    // emplace copies the key, which leaves it whole for the move below. For "Apple", "pear",
    // "APPLE" the third is skipped and first_index is 0, 1.
    if (!seen.emplace(key, static_cast<int>(i)).second) continue;
    distinct.first_index.push_back(static_cast<int>(i));
    distinct.keys.push_back(std::move(key));
  }
  return distinct;
}

// dealt_ takes its length from size(), which reads distinct_, so distinct_ must stay declared
// before it.
WordDeck::WordDeck(const words::WordList& list)
    : distinct_(distinct_words(list)), fingerprint_(fingerprint_of(distinct_.keys)), dealt_(size(), false) {}

WordDeck WordDeck::load(platform::SettingsStore& settings, std::string_view key, const words::WordList& list,
                        platform::DebugLog& log) {
  const std::string text = settings.get_text(key);
  if (text.empty()) return WordDeck(list);
  std::string problem;
  if (std::optional<WordDeck> deck = parse(text, list, problem)) return std::move(*deck);
  log.log(std::string(key) + ": " + problem + "; a new deck begins");
  return WordDeck(list);
}

bool WordDeck::store(platform::SettingsStore& settings, std::string_view key) const {
  return settings.set_text(key, serialize());
}

std::size_t WordDeck::remaining() const {
  return static_cast<std::size_t>(std::count(dealt_.begin(), dealt_.end(), false));
}

int WordDeck::deal(platform::Random& random) {
  // Nothing is drawn or marked for an empty list, so 0 is no valid index there.
  if (size() == 0) return 0;
  // A used-up deck begins again without the word just dealt, so that no word comes twice in a row.
  int skip = -1;
  if (remaining() == 0) {
    std::fill(dealt_.begin(), dealt_.end(), false);
    // With a single word there is nothing else to deal, so it may repeat.
    if (size() > 1) skip = last_;
  }
  // The skipped word is unmarked again and so counted by remaining(); it has to be taken off. With
  // 3 words all dealt and last_ 1, there are 2 candidates, and a pick of 1 gives word 2.
  const int candidates = static_cast<int>(remaining()) - (skip >= 0 ? 1 : 0);
  int pick = random.uniform_int(0, candidates - 1);
  int word = 0;
  for (; word < static_cast<int>(size()); ++word) {
    if (dealt_[static_cast<std::size_t>(word)] || word == skip) continue;
    // pick counts down over the candidates alone, so each has the same chance and the loop ends on
    // one of them.
    if (pick-- == 0) break;
  }
  dealt_[static_cast<std::size_t>(word)] = true;
  last_ = word;
  return distinct_.first_index[static_cast<std::size_t>(word)];
}

std::string WordDeck::serialize() const {
  // One digit per four words, rounded up. With 5 words of which 0, 2 and 4 are dealt, the digits
  // are "51".
  std::string bits((size() + 3) / 4, '0');
  for (std::size_t i = 0; i < size(); ++i) {
    if (!dealt_[i]) continue;
    bits[i / 4] = kHex[hex_value(bits[i / 4]) | (1 << (i % 4))];
  }
  char fingerprint[16];
  // Highest digit first and with leading zeros, since parse insists on 16 digits.
  for (int i = 0; i < 16; ++i) fingerprint[i] = kHex[(fingerprint_ >> (60 - 4 * i)) & 0xF];
  return std::string(kFormat) + " " + std::to_string(size()) + " " + std::string(fingerprint, 16) + " " +
         std::to_string(last_) + " " + bits;
}

std::optional<WordDeck> WordDeck::parse(std::string_view text, const words::WordList& list, std::string& problem) {
  auto refuse = [&problem](const char* why) {
    problem = why;
    return std::optional<WordDeck>();
  };
  constexpr const char* kDamaged = "the stored deck is damaged";
  // Built from the list itself, so that only the bits and the last word are taken from the text.
  WordDeck deck(list);
  const std::vector<std::string_view> fields = fields_of(text);
  std::size_t words = 0;
  std::uint64_t fingerprint = 0;
  int last = 0;
  // The field count is tested first, as the tests after it index into `fields`.
  if (fields.size() != 5 || fields[0] != kFormat || !read_number(fields[1], words) || fields[2].size() != 16 ||
      !read_number(fields[2], fingerprint, 16) || !read_number(fields[3], last)) {
    return refuse(kDamaged);
  }
  // Comes before the bits are read: from here on `words` is the real size, which bounds every
  // index below.
  if (words != deck.size() || fingerprint != deck.fingerprint_) return refuse(kDeckOfAnotherList.data());
  const std::string_view bits = fields[4];
  if (bits.size() != (words + 3) / 4 || last < -1 || last >= static_cast<int>(words)) return refuse(kDamaged);
  for (std::size_t digit = 0; digit < bits.size(); ++digit) {
    const int value = hex_value(bits[digit]);
    if (value < 0) return refuse(kDamaged);
    for (std::size_t b = 0; b < 4; ++b) {
      if (!(value & (1 << b))) continue;
      // The last digit may have bits to spare: with 5 words, the second digit can only be 0 or 1.
      if (digit * 4 + b >= words) return refuse(kDamaged);
      deck.dealt_[digit * 4 + b] = true;
    }
  }
  // The last word dealt belongs to the deck's current round: a deck that says otherwise was not
  // written by it.
  if ((last >= 0) != (deck.remaining() < words) || (last >= 0 && !deck.dealt_[static_cast<std::size_t>(last)])) {
    return refuse(kDamaged);
  }
  deck.last_ = last;
  return deck;
}

}  // namespace vantrel::game
