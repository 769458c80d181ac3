#include "monkey/deck_watch.h"

#include "game/own_word_list.h"
#include "game/word_deck.h"

namespace vantrel::monkey {

std::string DeckWatch::dealt(const std::string& name, const words::WordList& list, int index) {
  // The list's words in order: a list in another order is another deck to the game too.
  std::vector<std::string> keys = game::distinct_words(list).keys;
  Round& round = rounds_[name];
  // Another list under the same deck (the own words were edited): the game begins a new deck.
  if (round.keys != keys) round = Round{std::move(keys), {}, round.last};
  const std::string key = game::comparison_key(list[static_cast<std::size_t>(index)]);
  if (round.dealt.size() == round.keys.size()) {
    ++used_up_;
    round.dealt.clear();
    if (key == round.last && round.keys.size() > 1) {
      return "the deck \"" + name + "\" began again with \"" + key + "\", the word dealt last";
    }
  }
  if (!round.dealt.insert(key).second) {
    return "the word \"" + key + "\" was dealt again from the deck \"" + name + "\" after " +
           std::to_string(round.dealt.size()) + " of its " + std::to_string(round.keys.size()) + " words";
  }
  round.last = key;
  return {};
}

void DeckWatch::restarted(std::string_view name) {
  if (const auto it = rounds_.find(name); it != rounds_.end()) it->second.dealt.clear();
}

void DeckWatch::line(std::string_view text) {
  const std::string prefix = "log " + std::string(game::kWordDeckKeyPrefix);
  if (text.substr(0, prefix.size()) != prefix) return;
  const std::string_view rest = text.substr(prefix.size());
  restarted(rest.substr(0, rest.find(':')));
}

}  // namespace vantrel::monkey
