#pragma once

// The deck of a word list: every distinct word of the list is dealt once, in a random order,
// before any comes back. Two entries are the same word when they are equal ignoring case and
// the spaces around them; the deck deals a word's first entry, so the index it gives is an index
// into the list. The deck is kept per list in a text setting (`word_deck_en`, ..., `word_deck_own`)
// holding the list's fingerprint, the last word dealt and one bit per word dealt since the deck
// began, so that it goes on across restarts. A stored deck that is damaged or belongs to another
// list (the own words were edited) is replaced by a new one, with one log line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/words/catalogue.h"
#include "platform/debug_log.h"
#include "platform/random.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

using platform::kWordDeckKeyPrefix;
inline constexpr std::string_view kOwnWordsDeck = "own";

// The deck's name of a built-in list ("en", "es", ..., "zh", "zh_hans"): a language without a list of its
// own deals, and shares, the English one.
std::string_view deck_name(words::ListLanguage list);
// The built-in list of a deck's name; nullopt for the own words' deck and unknown names.
std::optional<words::ListLanguage> list_of_deck(std::string_view name);
// The setting that holds the deck of that name.
std::string word_deck_key(std::string_view name);

// The distinct words of a list: for each, the index of its first entry, in the list's order.
struct DistinctWords {
  std::vector<int> first_index;
  std::vector<std::string> keys;  // each word's comparison_key
};
DistinctWords distinct_words(const words::WordList& list);

// The reason `parse` gives for a deck of another list (as opposed to a damaged one).
inline constexpr std::string_view kDeckOfAnotherList = "the stored deck belongs to another list";

class WordDeck {
 public:
  // A new deck of `list`, nothing dealt.
  explicit WordDeck(const words::WordList& list);

  // The deck stored under `key` for `list`; a new one when none is stored, and when the stored
  // one is damaged or belongs to another list (said in one log line).
  static WordDeck load(platform::SettingsStore& settings, std::string_view key, const words::WordList& list,
                       platform::DebugLog& log);
  bool store(platform::SettingsStore& settings, std::string_view key) const;

  // The index into the list of the next word, drawn uniformly from the words not dealt yet with
  // one number of `random`. Once every word is dealt the deck begins again, and its first word
  // is never the last one dealt (when the list has two words or more). An empty list deals 0.
  int deal(platform::Random& random);

  std::size_t size() const { return distinct_.first_index.size(); }
  std::size_t remaining() const;

  // The stored form: "1 WORDS FINGERPRINT LAST DEALT" (LAST the word's number in the deck or -1,
  // DEALT one hexadecimal digit per four words, the first word in the lowest bit).
  std::string serialize() const;
  // The deck of `list` that `text` describes; nullopt, with the reason, when it is damaged or
  // describes another list.
  static std::optional<WordDeck> parse(std::string_view text, const words::WordList& list, std::string& problem);

 private:
  DistinctWords distinct_;
  std::uint64_t fingerprint_ = 0;
  std::vector<bool> dealt_;
  int last_ = -1;  // the number in the deck of the last word dealt, -1 before the first
};

}  // namespace vantrel::game
