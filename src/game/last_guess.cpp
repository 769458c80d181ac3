/*
 * Builds the choices for a last guess: the secret word at a random place among others drawn
 * without repeats. Words count as the same when their comparison keys match. A secret index
 * outside the dealt list gives no options at all.
 */
#include "game/last_guess.h"

#include <algorithm>

#include "game/own_word_list.h"
#include "game/word_deck.h"

namespace vantrel::game {

GuessOptions last_guess_options(platform::Random& random, const words::WordList& dealt, int secret_index,
                                const words::WordList& fallback) {
  GuessOptions options;
  if (secret_index < 0 || static_cast<std::size_t>(secret_index) >= dealt.size()) return options;
  const std::string_view secret = dealt[static_cast<std::size_t>(secret_index)];
  const std::string secret_key = comparison_key(secret);

  DistinctWords dealt_words = distinct_words(dealt);
  const bool own_pool = dealt_words.keys.size() >= kGuessOptionCount;
  const words::WordList& pool = own_pool ? dealt : fallback;
  // Must come from the same list as pool, because first_index is used to index it.
  const DistinctWords distinct = own_pool ? std::move(dealt_words) : distinct_words(fallback);
  std::vector<int> others;  // first indices into `pool` of the words that are not the secret one
  for (std::size_t i = 0; i < distinct.keys.size(); ++i) {
    if (distinct.keys[i] != secret_key) others.push_back(distinct.first_index[i]);
  }

  // Stops one short to leave room for the secret, or sooner when the other words run out.
  while (options.words.size() + 1 < kGuessOptionCount && !others.empty()) {
    const int pick = random.uniform_int(0, static_cast<int>(others.size()) - 1);
    options.words.push_back(trim_word(pool[static_cast<std::size_t>(others[static_cast<std::size_t>(pick)])]));
    others.erase(others.begin() + pick);
  }
  // The upper bound is the size itself: with five others the place is 0 to 5, so the secret can
  // also come last.
  options.secret = static_cast<std::size_t>(random.uniform_int(0, static_cast<int>(options.words.size())));
  options.words.insert(options.words.begin() + static_cast<std::ptrdiff_t>(options.secret), trim_word(secret));
  return options;
}

}  // namespace vantrel::game
