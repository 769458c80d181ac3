// The deck of a word list: its distinct words (ignoring case and the spaces around them), each
// dealt once before any comes back, a new round that never begins with the word just dealt, the
// stored form that goes on after a restart, and a damaged or mismatched one replaced.

#include "game/word_deck.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/seeded_random.h"
#include "engine/settings.h"
#include "game/own_word_list.h"
#include "game_fixture.h"

namespace vantrel::game_tests {
namespace {

using game::WordDeck;
using words::WordList;

const WordList kFive = {"apple", " Pear ", "APPLE", "pear", "plum"};  // three words

std::vector<int> deal(WordDeck& deck, platform::Random& random, int count) {
  std::vector<int> dealt;
  dealt.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) dealt.push_back(deck.deal(random));
  return dealt;
}

TEST(WordDeck, DistinctWordsIgnoreCaseAndSpacesAroundThem) {
  const game::DistinctWords five = game::distinct_words(kFive);
  EXPECT_EQ(five.first_index, (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(five.keys, (std::vector<std::string>{"apple", "pear", "plum"}));
  const WordList cyrillic = {"Дом", "дом", " ДОМ ", "Ґанок", "ґанок", "дім"};
  EXPECT_EQ(game::distinct_words(cyrillic).first_index, (std::vector<int>{0, 3, 5}));

  // The built-in lists: "dog" comes three times in English, only its first entry is dealt; the
  // Russian list has words that differ only in case.
  const auto english = words::build_list(words::ListLanguage::English);
  const game::DistinctWords en = game::distinct_words(*english);
  std::vector<int> dogs;
  for (std::size_t i = 0; i < en.keys.size(); ++i) {
    if (en.keys[i] == "dog") dogs.push_back(en.first_index[i]);
  }
  EXPECT_EQ(dogs, std::vector<int>{33});
  const std::map<words::ListLanguage, std::size_t> distinct = {
      {words::ListLanguage::English, 419},   {words::ListLanguage::Spanish, 428},
      {words::ListLanguage::German, 423},    {words::ListLanguage::Italian, 419},
      {words::ListLanguage::French, 424},    {words::ListLanguage::Russian, 419},
      {words::ListLanguage::Romanian, 421},  {words::ListLanguage::Turkish, 420},
      {words::ListLanguage::Ukrainian, 427}, {words::ListLanguage::Portuguese, 422},
      {words::ListLanguage::Catalan, 426},
  };
  for (const auto& [language, count] : distinct) {
    EXPECT_EQ(game::distinct_words(*words::build_list(language)).keys.size(), count) << game::deck_name(language);
  }
}

TEST(WordDeck, EveryWordOnceARoundAndNoWordTwiceInARow) {
  const auto english = words::build_list(words::ListLanguage::English);
  for (const WordList* list : {&kFive, english.get()}) {
    WordDeck deck(*list);
    RecordingRandom random;
    const std::size_t words = deck.size();
    int last = -1;
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(words));
      std::set<std::string> seen;
      for (std::size_t i = 0; i < words; ++i) {
        const std::size_t draws = random.draws.size();
        const int index = deck.deal(random);
        // One number per word, over the words left (less the last word at a round's start).
        ASSERT_EQ(random.draws.size(), draws + 1);
        EXPECT_EQ(random.draws.back().max, static_cast<int>(words - i) - 1 - (i == 0 && round > 0 ? 1 : 0));
        ASSERT_GE(index, 0);
        ASSERT_LT(static_cast<std::size_t>(index), list->size());
        EXPECT_TRUE(seen.insert(game::comparison_key((*list)[static_cast<std::size_t>(index)])).second)
            << "dealt twice in one round: " << (*list)[static_cast<std::size_t>(index)];
        EXPECT_NE(index, last);
        last = index;
      }
      EXPECT_EQ(deck.remaining(), 0u);
    }
  }
}

TEST(WordDeck, SmallListsOfOneAndTwoWords) {
  RecordingRandom random;
  WordDeck one(WordList{"Solo", " solo "});
  EXPECT_EQ(deal(one, random, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  // Two words: a new round may not begin with the last one, so they take turns.
  WordDeck two(WordList{"a", "b"});
  const std::vector<int> dealt = deal(two, random, 9);
  for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_NE(dealt[i], dealt[i - 1]) << i;
  WordDeck none(WordList{});
  EXPECT_EQ(none.deal(random), 0);
}

// Stored and read again after every deal, the deck deals exactly what one deck kept in memory
// deals with the same random numbers, across the end of a round too.
TEST(WordDeck, TheStoredDeckGoesOnAfterARestart) {
  const auto german = words::build_list(words::ListLanguage::German);
  engine::SeededRandom a(5), b(5);
  WordDeck kept(*german);
  engine::MemorySettings settings;
  RecordingLog log;
  const std::string key = game::word_deck_key("de");
  EXPECT_EQ(key, "word_deck_de");
  for (std::size_t i = 0; i < kept.size() + 20; ++i) {
    WordDeck restarted = WordDeck::load(settings, key, *german, log);
    ASSERT_EQ(restarted.deal(b), kept.deal(a)) << "deal " << i;
    ASSERT_TRUE(restarted.store(settings, key));
  }
  EXPECT_TRUE(log.lines.empty());
  EXPECT_LT(settings.get_text(key).size(), 150u) << "one bit per word";
}

TEST(WordDeck, ADamagedOrForeignDeckBeginsAnewWithOneLogLine) {
  WordDeck deck(kFive);
  engine::SeededRandom random(1);
  deck.deal(random);
  const std::string good = deck.serialize();  // "1 3 FINGERPRINT LAST BITS"
  const std::string fingerprint = good.substr(4, 16);
  struct Case {
    std::string stored;
    const char* reason;
  };
  const Case cases[] = {
      {"garbage", "damaged"},
      {"2" + good.substr(1), "damaged"},  // another format
      {"1 4 " + fingerprint + " 0 1", "another list"},  // another number of words
      {"1 3 0123456789abcdef 0 1", "another list"},  // another list of three
      {"1 3 " + fingerprint + " 0 g", "damaged"},  // not hexadecimal
      {"1 3 " + fingerprint + " 0 9", "damaged"},  // a fourth word's bit
      {"1 3 " + fingerprint + " 0 11", "damaged"},  // too many digits
      {"1 3 " + fingerprint + " 3 1", "damaged"},  // no such last word
      {"1 3 " + fingerprint + " 1 1", "damaged"},  // the last word not dealt
      {"1 3 " + fingerprint + " -1 1", "damaged"},  // dealt, but no last word
      {"1 3 " + fingerprint + " 0 0", "damaged"},  // a last word, nothing dealt
      {"1 3 " + fingerprint + "  0 1", "damaged"},  // two spaces
      {"1 +3 " + fingerprint + " 0 1", "damaged"},
      {good + " ", "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::MemorySettings settings;
    RecordingLog log;
    settings.set_text("word_deck_x", c.stored);
    const WordDeck loaded = WordDeck::load(settings, "word_deck_x", kFive, log);
    EXPECT_EQ(loaded.remaining(), 3u) << "a new deck";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("word_deck_x: "), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;
  }

  // The right deck reads as it was written; none stored is a new deck, said nowhere.
  std::string problem;
  const auto read = WordDeck::parse(good, kFive, problem);
  ASSERT_TRUE(read.has_value()) << problem;
  EXPECT_EQ(read->serialize(), good);
  EXPECT_EQ(read->remaining(), 2u);
  engine::MemorySettings empty;
  RecordingLog log;
  EXPECT_EQ(WordDeck::load(empty, "word_deck_x", kFive, log).remaining(), 3u);
  EXPECT_TRUE(log.lines.empty());
  // The same words in another order are another list: the numbers in the deck would mean others.
  EXPECT_FALSE(WordDeck::parse(good, WordList{"plum", "apple", "pear"}, problem).has_value());
}

TEST(WordDeck, NamesOfTheDecks) {
  EXPECT_EQ(game::deck_name(words::ListLanguage::English), "en");
  EXPECT_EQ(game::deck_name(words::ListLanguage::Ukrainian), "uk");
  EXPECT_EQ(game::deck_name(words::ListLanguage::Catalan), "ca");
  for (std::size_t i = 0; i < words::kListCount; ++i) {
    const auto list = static_cast<words::ListLanguage>(i);
    EXPECT_EQ(game::list_of_deck(game::deck_name(list)), list);
  }
  EXPECT_FALSE(game::list_of_deck(game::kOwnWordsDeck).has_value());
  EXPECT_EQ(game::deck_name(words::ListLanguage::ChineseSimplified), "zh_hans");
  EXPECT_FALSE(game::list_of_deck("zh-Hans").has_value()) << "a deck's name is a key's end, not a tag";
}

}  // namespace
}  // namespace vantrel::game_tests
