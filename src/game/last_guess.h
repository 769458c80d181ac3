#pragma once

// The last guess of a Vantrel voted out: six different words in a random order, one of them the
// secret word. The other five come from the list dealt when it has six different words (the own
// words), else from `fallback` (the built-in list of the language). Words are different when they
// differ ignoring case and the spaces around them; each option is shown without those spaces.

#include <cstddef>
#include <string>
#include <vector>

#include "game/words/catalogue.h"
#include "platform/random.h"

namespace vantrel::game {

inline constexpr std::size_t kGuessOptionCount = 6;

struct GuessOptions {
  std::vector<std::string> words;  // kGuessOptionCount of them, fewer only when no list has enough
  std::size_t secret = 0;  // which one is the secret word
};

// `secret_index` is the secret word's index into `dealt`. Draws one number per other word (from
// those not taken yet), then the secret word's place.
GuessOptions last_guess_options(platform::Random& random, const words::WordList& dealt, int secret_index,
                                const words::WordList& fallback);

}  // namespace vantrel::game
