#pragma once

// Follows the word decks over a whole run, restarts included: within one round of a deck no
// word comes twice (ignoring case and the spaces around it) until every word of the list has
// come, and a new round never begins with the word just dealt.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/words/catalogue.h"

namespace vantrel::monkey {

class DeckWatch {
 public:
  // A game dealt entry `index` of `list` from the deck `name`. Returns a violation, or an empty text.
  std::string dealt(const std::string& name, const words::WordList& list, int index);
  // The game said it began a new deck of that name (the stored one was damaged or of another list).
  void restarted(std::string_view name);
  // Lines the game printed: a new-deck line restarts that deck.
  void line(std::string_view text);

  std::uint64_t decks_used_up() const { return used_up_; }

 private:
  struct Round {
    std::vector<std::string> keys;  // the list's distinct words, in order
    std::set<std::string> dealt;
    std::string last;
  };
  std::map<std::string, Round, std::less<>> rounds_;
  std::uint64_t used_up_ = 0;
};

}  // namespace vantrel::monkey
