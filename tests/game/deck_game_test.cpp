// The deck in real games: the own words each dealt once before any comes back, across new
// launches; English and Chinese sharing one deck; edited own words beginning a new deck; the
// index line still the index into the list; the same seed and stored decks dealing the same game.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/own_word_list.h"
#include "game/word_deck.h"
#include "game_fixture.h"
#include "platform/debug_log.h"

namespace vantrel::game_tests {
namespace {

class DeckGames : public GameTest {
 protected:
  void use_own_words(const std::vector<std::string>& own) {
    ASSERT_TRUE(game::store_own_words(settings, own));
    settings.set_int(platform::kUseOwnWordsKey, 1);
  }
  // A new launch of the game screen (nothing of the last one kept but the settings).
  std::string deal() {
    launch("Word");
    return text("texto_palabra");
  }
};

TEST_F(DeckGames, OwnWordsComeOnceEachBeforeAnyComesBack) {
  const std::vector<std::string> own = {"Zug", "Haus", "Baum", "Auto"};
  use_own_words(own);
  std::vector<std::string> dealt;
  dealt.reserve(12);
  for (int i = 0; i < 12; ++i) dealt.push_back(deal());
  for (std::size_t round = 0; round < 3; ++round) {
    const std::set<std::string> words(dealt.begin() + static_cast<long>(round * 4),
                                      dealt.begin() + static_cast<long>(round * 4 + 4));
    EXPECT_EQ(words, std::set<std::string>(own.begin(), own.end())) << "round " << round;
  }
  for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_NE(dealt[i], dealt[i - 1]) << "deal " << i;
  EXPECT_EQ(game().deck_name(), "own");
  EXPECT_FALSE(settings.get_text("word_deck_own").empty());
  EXPECT_EQ(log.count_prefix("word_deck_"), 0) << "nothing to say while the list stays the same";
}

TEST_F(DeckGames, EditedOwnWordsBeginANewDeckWithOneLogLine) {
  use_own_words({"Zug", "Haus", "Baum"});
  deal();
  deal();
  ASSERT_TRUE(game::store_own_words(settings, {"Zug", "Haus", "Baum", "Dach"}));
  log.lines.clear();
  random.draws.clear();
  deal();
  EXPECT_EQ(log.count_prefix("word_deck_own: the stored deck belongs to another list"), 1);
  ASSERT_FALSE(random.draws.empty());
  EXPECT_EQ(random.draws[0].max, 3) << "drawn from all four words";
  // The built-in decks are kept apart from the own words'.
  settings.set_int(platform::kUseOwnWordsKey, 0);
  deal();
  EXPECT_EQ(game().deck_name(), "en");
  EXPECT_EQ(log.count_prefix("word_deck_"), 1);
}

TEST_F(DeckGames, LanguagesThatDealOneListDealFromOneDeck) {
  struct Case {
    std::vector<DeviceLanguage> languages;
    std::string deck;
  };
  for (const Case& c : {Case{{DeviceLanguage::English, DeviceLanguage::Other}, "en"},
                        Case{{DeviceLanguage::Chinese, DeviceLanguage::ChineseTraditional}, "zh"}}) {
    std::set<int> dealt;
    for (const DeviceLanguage language : c.languages) {
      for (int round = 0; round < 2; ++round) {
        device.language_value = language;
        deal();
        EXPECT_EQ(game().deck_name(), c.deck);
        EXPECT_TRUE(dealt.insert(game().Random_Number).second) << "dealt again";
      }
    }
    std::string problem;
    const auto deck = game::WordDeck::parse(settings.get_text("word_deck_" + c.deck), *game().words, problem);
    ASSERT_TRUE(deck.has_value()) << problem;
    EXPECT_EQ(deck->remaining(), deck->size() - 4);
  }
  device.language_value = DeviceLanguage::ChineseSimplified;
  deal();
  EXPECT_EQ(game().deck_name(), "zh_hans");
  device.language_value = DeviceLanguage::Spanish;
  deal();
  EXPECT_EQ(game().deck_name(), "es");
}

TEST_F(DeckGames, TheIndexLineIsTheIndexIntoTheList) {
  for (int i = 0; i < 20; ++i) {
    log.lines.clear();
    const std::string word = deal();
    const game::Off_word& g = game();
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, platform::format_number(g.Random_Number));
    EXPECT_EQ(log.lines[1].text, word);
    EXPECT_EQ(word, (*g.words)[static_cast<std::size_t>(g.Random_Number)]);
  }
}

TEST_F(DeckGames, TheSameSeedAndStoredDecksDealTheSameGames) {
  for (int i = 0; i < 3; ++i) deal();  // some of the deck dealt
  const engine::MemorySettings stored = settings;
  auto games = [&] {
    std::vector<std::pair<int, float>> out;
    random.source = engine::SeededRandom(77);
    for (int i = 0; i < 5; ++i) {
      deal();
      out.emplace_back(game().Random_Number, game().Random_vantrel);
    }
    return out;
  };
  const auto first = games();
  settings = stored;
  EXPECT_EQ(games(), first);
}

}  // namespace
}  // namespace vantrel::game_tests
