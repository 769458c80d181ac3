/*
 * Turns the built-in word texts, one literal per language with a word on each line, into lists of
 * views. The first request splits all languages at once in interned() and keeps the table for the
 * rest of the run. interned_texts hands out a span into that table, and build_list makes a new
 * WordList from it at each call.
 */
#include "game/words/catalogue.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "game/words/lists.h"

namespace vantrel::words {
namespace {

using Source = JoinedList (*)();

// Indexed by the value of ListLanguage, so the order here must follow that enum.
constexpr std::array<Source, kListCount> kSources = {
    english_texts,
    spanish_texts,
    german_texts,
    italian_texts,
    french_texts,
    russian_texts,
    romanian_texts,
    turkish_texts,
    ukrainian_texts,
    portuguese_texts,
    catalan_texts,
    chinese_traditional_texts,
    chinese_simplified_texts,
};

struct Interned {
  std::array<std::vector<std::string_view>, kListCount> lists;
};

// Every text points at the first literal with the same content, across all lists.
const Interned& interned() {
  static const Interned table = [] {
    Interned result;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < kListCount; ++i) {
      const JoinedList source = kSources[i]();
      result.lists[i].reserve(source.count);
      std::string_view rest = source.lines;
      while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        // insert returns the view already held when the text was seen before. The views point into
        // the source texts, not into `seen`, so they outlive the set.
        result.lists[i].push_back(*seen.insert(rest.substr(0, end)).first);
        // The last line may lack a break; the minimum then stops the cut at the end of the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
      }
    }
    return result;
  }();
  return table;
}

}  // namespace

std::span<const std::string_view> interned_texts(ListLanguage language) {
  return interned().lists[static_cast<std::size_t>(language)];
}

std::shared_ptr<const WordList> build_list(ListLanguage language) {
  const std::span<const std::string_view> texts = interned_texts(language);
  return std::make_shared<const WordList>(texts.begin(), texts.end());
}

}  // namespace vantrel::words
