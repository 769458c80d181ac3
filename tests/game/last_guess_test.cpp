// The last guess: six different words (ignoring case and the spaces around them), one of them the
// secret word, in a random order; from the own words when they hold six, else from the built-in list.

#include "game/last_guess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/seeded_random.h"
#include "game/own_word_list.h"

namespace vantrel::game_tests {
namespace {

using words::WordList;

std::set<std::string> keys_of(const std::vector<std::string>& words) {
  std::set<std::string> keys;
  for (const std::string& w : words) keys.insert(game::comparison_key(w));
  return keys;
}

TEST(LastGuess, SixDifferentWordsWithTheSecretOneSomewhere) {
  const auto english = words::build_list(words::ListLanguage::English);
  const WordList own = {"Zug", "zug ", "Haus", "Baum", " Auto", "Dach", "Tür"};  // six different
  const WordList few = {"Zug", "Haus", "DOG", "Baum"};
  struct Case {
    const char* what;
    const WordList* dealt;
    int secret;
    bool from_dealt;
  };
  const Case cases[] = {
      {"the built-in list", english.get(), 13, true},  // " Spain "
      {"the built-in list, a word it holds three times", english.get(), 33, true},
      {"own words, six of them", &own, 1, true},
      {"own words, too few: the built-in list", &few, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string secret = game::trim_word((*c.dealt)[static_cast<std::size_t>(c.secret)]);
    std::set<std::size_t> places;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      engine::SeededRandom random(seed);
      const game::GuessOptions options = game::last_guess_options(random, *c.dealt, c.secret, *english);
      ASSERT_EQ(options.words.size(), game::kGuessOptionCount);
      ASSERT_LT(options.secret, options.words.size());
      EXPECT_EQ(options.words[options.secret], secret);
      EXPECT_EQ(keys_of(options.words).size(), game::kGuessOptionCount) << "two options are one word";
      places.insert(options.secret);
      for (std::size_t i = 0; i < options.words.size(); ++i) {
        const std::string& w = options.words[i];
        EXPECT_EQ(game::trim_word(w), w) << "shown without spaces around it";
        if (i == options.secret) continue;
        const WordList& pool = c.from_dealt ? *c.dealt : *english;
        EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&](std::string_view e) { return game::trim_word(e) == w; }))
            << w << " is not from the expected list";
      }
    }
    EXPECT_EQ(places.size(), game::kGuessOptionCount) << "the secret word takes every place";
  }
}

TEST(LastGuess, AWordOfTheOtherListThatIsTheSecretOneIsNoOption) {
  // The own word "dog" is in the English list too, three times: none of them is offered besides it.
  const auto english = words::build_list(words::ListLanguage::English);
  const WordList own = {"Dog", "Zug"};
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::SeededRandom random(seed);
    const game::GuessOptions options = game::last_guess_options(random, own, 0, *english);
    EXPECT_EQ(std::count_if(options.words.begin(), options.words.end(),
                            [](const std::string& w) { return game::comparison_key(w) == "dog"; }),
              1);
  }
  // Lists too short for six give what they have; a bad index gives nothing.
  engine::SeededRandom random(1);
  const WordList three = {"a", "b", "c"};
  EXPECT_EQ(game::last_guess_options(random, three, 0, three).words.size(), 3u);
  EXPECT_TRUE(game::last_guess_options(random, three, 5, three).words.empty());
}

}  // namespace
}  // namespace vantrel::game_tests
