// The selection rule: one independent test per row of the language table (thirteen), in a fixed
// order, each asking the device again, and the game controller's table applied by it.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/word_deck.h"
#include "game_fixture.h"
#include "i18n/language_rows.h"

namespace vantrel::game_tests {
namespace {

// Checks the row rule on its own, through applied_rows, and then as the game screen uses it,
// through the word list and player word that Off_word ends up with. CountingDevice gives either
// one fixed language or an answer chosen by the 0-based query number, and its count shows how
// often the rule asked. The order of this array matters: the first 13 entries stand at the index
// of the row they select, ChineseTraditional at index 13 selects row 10, and the last two select
// none.
constexpr std::array<DeviceLanguage, 16> kEveryLanguage = {
    DeviceLanguage::English,
    DeviceLanguage::Spanish,
    DeviceLanguage::German,
    DeviceLanguage::Italian,
    DeviceLanguage::French,
    DeviceLanguage::Russian,
    DeviceLanguage::Romanian,
    DeviceLanguage::Turkish,
    DeviceLanguage::Ukrainian,
    DeviceLanguage::Portuguese,
    DeviceLanguage::Chinese,
    DeviceLanguage::Catalan,
    DeviceLanguage::ChineseSimplified,
    DeviceLanguage::ChineseTraditional,
    DeviceLanguage::Unknown,
    DeviceLanguage::Other,
};

// Runs the rule and returns the rows applied.
std::vector<int> applied_rows(CountingDevice& device, int* matched = nullptr) {
  std::vector<int> applied;
  // The callback receives the index of a matching row, so `applied` keeps the matches in the order
  // the rule made them, while the return value is the rule's own count of them.
  const int n = i18n::apply_language_rows(device, [&](std::size_t row) { applied.push_back(static_cast<int>(row)); });
  if (matched) *matched = n;
  return applied;
}

TEST(LanguageRule, AsksOncePerRowWhateverTheLanguageAndAppliesOnlyItsRow) {
  for (std::size_t i = 0; i < kEveryLanguage.size(); ++i) {
    // A fresh device for each language starts its query count at 0.
    CountingDevice device;
    device.language_value = kEveryLanguage[i];
    // Starts at -1, a value no count can have, so that a result of 0 must come from the rule.
    int matched = -1;
    const std::vector<int> applied = applied_rows(device, &matched);
    SCOPED_TRACE(platform::language_tag(kEveryLanguage[i]));
    // English matches at row 0 and still costs 13 queries: a match does not end the pass.
    EXPECT_EQ(device.queries, 13);
    if (i < 13) {
      EXPECT_EQ(applied, std::vector<int>{static_cast<int>(i)});
      EXPECT_EQ(matched, 1);
    } else if (i < 14) {
      EXPECT_EQ(applied, std::vector<int>{10}) << "the Traditional script selects the Chinese row";
      EXPECT_EQ(matched, 1);
    } else {
      EXPECT_TRUE(applied.empty()) << "other languages select nothing";
      EXPECT_EQ(matched, 0);
    }
  }
}

TEST(LanguageRule, SimplifiedChineseIsTheLastTestAndItsAnswerIsAskedLast) {
  CountingDevice device;
  // Catalan only at the twelfth query and Simplified Chinese only at the thirteenth: a rule that
  // tested them earlier, or stopped early, would miss them.
  device.answer = [](int query) {
    if (query == 11) return DeviceLanguage::Catalan;
    return query == 12 ? DeviceLanguage::ChineseSimplified : DeviceLanguage::Other;
  };
  EXPECT_EQ(applied_rows(device), (std::vector<int>{11, 12}));
  EXPECT_EQ(device.queries, 13);
}

TEST(LanguageRule, AnAnswerThatChangesAppliesEveryMatchingRowInOrder) {
  CountingDevice device;
  // Query k is answered with entry k of kLanguages, so each row meets its own language as long as
  // that table and the rows share one order.
  device.answer = [](int query) { return platform::kLanguages[static_cast<std::size_t>(query % 13)].language; };
  std::vector<int> every(13);
  for (int i = 0; i < 13; ++i) every[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(applied_rows(device), every);

  CountingDevice two;
  two.answer = [](int query) {
    if (query == 2) return DeviceLanguage::German;
    if (query == 7) return DeviceLanguage::Turkish;
    return DeviceLanguage::Spanish;
  };
  // Spanish is the answer at query 1, so rows 1 (Spanish), 2 (German) and 7 (Turkish) match.
  EXPECT_EQ(applied_rows(two), (std::vector<int>{1, 2, 7}));
}

class GameLanguage : public GameTest {};

TEST_F(GameLanguage, TheControllerAsksOncePerRowAndTheLastMatchingRowWins) {
  device.answer = [](int query) {
    if (query == 2) return DeviceLanguage::German;
    if (query == 7) return DeviceLanguage::Turkish;
    return DeviceLanguage::Other;
  };
  // With only the bare word screen registered, the 13 queries expected below are those of a single
  // pass over the table.
  launch_only("Word", [](engine::Engine& e) { e.register_scene("Word", build_bare_word); });
  EXPECT_EQ(device.queries, 13);
  // These are shared pointers, so the check is for the very same list object, not for equal
  // contents.
  EXPECT_EQ(game().words, game().words_turkish) << "the Turkish row, applied after the German one";
  EXPECT_EQ(game().player_name, "oyuncu");
  EXPECT_EQ(log.count("device language has no word list: dealing the English words"), 0);
}

TEST_F(GameLanguage, EachStartOfTheGameScreenSelectsAgain) {
  launch("Word");
  EXPECT_EQ(game().player_name, "Player");
  // The full scene's count is taken as measured, so the check at the end holds however many
  // selections one start makes.
  const int first_start = device.queries;
  device.language_value = DeviceLanguage::German;
  EXPECT_EQ(game().player_name, "Player") << "a screen on show keeps its selection";
  game().Restart_Word();
  frame();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(game().words, game().words_german);
  EXPECT_EQ(text("number_player"), "Spieler  1");
  EXPECT_EQ(device.queries, 2 * first_start) << "every selection of the screen is made again";
}

TEST_F(GameLanguage, EveryRowOfTheTableGivesItsListAndPlayerWord) {
  // The list is a pointer to member because the Off_word it is read from exists only after launch.
  // Both Chinese rows name the same field as English, so the player word is what tells them from
  // the English row.
  struct Row {
    DeviceLanguage language;
    std::shared_ptr<const words::WordList> game::Off_word::*list;
    const char* player_word;
  };
  const Row rows[] = {
      {DeviceLanguage::English, &game::Off_word::words_english, "Player"},
      {DeviceLanguage::Spanish, &game::Off_word::words_spanish, "Jugador"},
      {DeviceLanguage::German, &game::Off_word::words_german, "Spieler"},
      {DeviceLanguage::Italian, &game::Off_word::words_italian, "Giocatore"},
      {DeviceLanguage::French, &game::Off_word::words_french, "Joueur"},
      {DeviceLanguage::Russian, &game::Off_word::words_russian, "игрок"},
      {DeviceLanguage::Romanian, &game::Off_word::words_romanian, "Jucător"},
      {DeviceLanguage::Turkish, &game::Off_word::words_turkish, "oyuncu"},
      {DeviceLanguage::Ukrainian, &game::Off_word::words_ukranian, "Гравець"},
      {DeviceLanguage::Portuguese, &game::Off_word::words_portuguese, "Jogador"},
      {DeviceLanguage::Chinese, &game::Off_word::words_english, "玩家"},
      {DeviceLanguage::Catalan, &game::Off_word::words_catalan, "Jugador"},
      {DeviceLanguage::ChineseSimplified, &game::Off_word::words_english, "玩家"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::language_tag(row.language));
    device.language_value = row.language;
    settings = engine::MemorySettings();  // a new deck for each
    // The recorder outlives each launch; without clearing it, draws[0] would still be the first
    // language's draw.
    random.draws.clear();
    launch("Word");
    game::Off_word& g = game();
    EXPECT_EQ(g.words, g.*row.list);
    EXPECT_EQ(g.player_name, row.player_word);
    EXPECT_EQ(text("number_player"), std::string(row.player_word) + "  1");
    // The word is drawn over every distinct word of the chosen list.
    ASSERT_FALSE(random.draws.empty());
    EXPECT_EQ(random.draws[0].min, 0);
    // The upper bound is inclusive and repeats count once: a list of 10 entries with 8 distinct
    // words must be drawn from 0 to 7.
    EXPECT_EQ(random.draws[0].max, static_cast<int>(game::distinct_words(*(g.*row.list)).keys.size()) - 1);
    // Random_Number indexes the whole list, repeats included, so it need not equal the number
    // drawn.
    EXPECT_EQ(text("texto_palabra"), (*g.words)[static_cast<std::size_t>(g.Random_Number)]);
  }
}

}  // namespace
}  // namespace vantrel::game_tests
