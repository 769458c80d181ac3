// What the game controller writes to the debug log, its player label in each kind of language,
// the fallback for languages without a word list, and the background music at the game's start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/My_Slider.h"
#include "game/word_deck.h"
#include "game_fixture.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::game_tests {
namespace {

using platform::format_number;

// Expected once per launch for a language with no list of its own, and not at all for English or
// the Chinese variants.
constexpr const char* kFallbackLine = "device language has no word list: dealing the English words";

class Diagnostics : public GameTest {
 protected:
  // Two seconds pass before the first card is pressed, then cards are dealt until the replay
  // button shows. The bound of 40 is far above the five players of the largest game here, so a
  // game that does not end fails the comparison of lines instead of looping for good.
  void deal_all() {
    frame(2.0f);
    for (int k = 0; k < 40 && !shown("replay"); ++k) deal_card();
  }
  // The lines of a whole game of `players` in which nothing but the controller logs.
  std::vector<std::string> expected_game(int stored, int entrado, int players, const std::string& player_word) {
    // The word index and the turn are read from the running game, so a launch has to come first.
    const game::Off_word& g = game();
    std::vector<std::string> lines = {
        format_number(g.Random_Number), std::string((*g.words)[static_cast<std::size_t>(g.Random_Number)]),
        "VARIABLE: " + std::to_string(entrado), "number_players: " + std::to_string(stored)};
    // A stored count of 0 stands for no stored count, and the game then starts without this line.
    if (stored != 0) lines.emplace_back("REEEEEEEEEESTART");
    lines.push_back("variable: " + std::to_string(entrado));
    lines.push_back("total_players: " + std::to_string(players));
    const int turn = static_cast<int>(g.Random_vantrel);
    lines.push_back("Random_vantrel" + std::to_string(turn));
    // The turn's line comes before the label of the next player, and the last player is followed
    // by no label. With 4 players and turn 2 the loop gives "number_player: Player  2",
    // "count_players2", "number_player: Player  3", "number_player: Player  4"; with a single
    // player it gives "count_players1" alone.
    for (int k = 1; k <= players; ++k) {
      if (k == turn) lines.push_back("count_players" + std::to_string(k));
      if (k < players) lines.push_back("number_player: " + player_word + "  " + std::to_string(k + 1));
    }
    return lines;
  }
};

TEST_F(Diagnostics, AGameWritesEveryLineOfTheControllerInOrder) {
  struct Case {
    int stored, entrado, players;
    unsigned seed;
  };
  for (const Case& c : {Case{0, 1, 4, 3}, Case{0, 0, 5, 8}, Case{3, 1, 3, 21}, Case{0, 1, 1, 2}}) {
    SCOPED_TRACE("players " + std::to_string(c.players) + " stored " + std::to_string(c.stored));
    settings = engine::MemorySettings();  // each game on a new device: nothing remembered
    settings.set_int(platform::kNumberPlayersKey, c.stored);
    // Where a count is stored, the slider is set to a different one: 3 stored against 9 on the
    // slider must deal three cards, so the stored count wins. With 0 stored the slider's count is
    // played.
    game::My_Slider::players = c.stored ? 9.0f : static_cast<float>(c.players);
    game::My_Slider::entrado = c.entrado;
    random.source = engine::SeededRandom(c.seed);
    log.lines.clear();
    launch("Word");
    const std::vector<std::string> expected = expected_game(c.stored, c.entrado, c.players, "Player");
    deal_all();
    EXPECT_EQ(log.logs(), expected);
    EXPECT_TRUE(log.errors().empty());
  }
}

TEST_F(Diagnostics, PlayerLabelsInEnglishAndChinese) {
  // The first pair is written out in full because the braced ones after it take their type from
  // it.
  for (const auto& [language, word] :
       {std::pair{DeviceLanguage::English, "Player"}, {DeviceLanguage::Chinese, "玩家"},
        {DeviceLanguage::ChineseSimplified, "玩家"}, {DeviceLanguage::ChineseTraditional, "玩家"}}) {
    device.language_value = language;
    log.lines.clear();
    launch("Word");
    EXPECT_EQ(text("number_player"), std::string(word) + "  1");
    EXPECT_EQ(game().words, game().words_english) << "the English words";
    EXPECT_EQ(text("texto_palabra"), (*game().words_english)[static_cast<std::size_t>(game().Random_Number)]);
    frame(2.0f);
    deal_card();
    deal_card();
    EXPECT_EQ(text("number_player"), std::string(word) + "  3");
    // The log was emptied before this launch, so the count covers this language's game alone.
    EXPECT_EQ(log.count("number_player: " + std::string(word) + "  3"), 1);
    EXPECT_EQ(log.count(kFallbackLine), 0);
  }
}

TEST_F(Diagnostics, ALanguageWithoutAWordListDealsTheEnglishWords) {
  for (const DeviceLanguage language : {DeviceLanguage::Other, DeviceLanguage::Unknown}) {
    SCOPED_TRACE(platform::language_tag(language));
    device.language_value = language;
    // The deck is kept in the settings. Without this reset the second language would go on with
    // the "en" deck of the first, one word short, and the check of the first draw below would
    // fail.
    settings = engine::MemorySettings();
    log.lines.clear();
    // Draws pile up across launches; emptied here, draws[0] is the first draw of this launch.
    random.draws.clear();
    launch("Word");
    game::Off_word& g = game();
    EXPECT_EQ(g.words, g.words_english);
    EXPECT_EQ(g.player_name, "Player");
    EXPECT_EQ(text("number_player"), "Player  1");
    ASSERT_FALSE(random.draws.empty());
    EXPECT_EQ(g.deck_name(), "en");
    // The upper bound of a draw is inclusive and a repeated word counts once: a list with 10
    // distinct words is drawn from 0 to 9.
    EXPECT_EQ(random.draws[0].max, static_cast<int>(game::distinct_words(*g.words_english).keys.size()) - 1)
        << "the word is drawn from the whole English deck";
    EXPECT_EQ(log.count(kFallbackLine), 1);
    // The other labels keep the texts the scene gave them.
    EXPECT_EQ(text("text_translate_word"), "Find the Vantrel!");
    EXPECT_EQ(text("text_back"), "Press again to return to start");
    // And the game is dealt as usual.
    frame(2.0f);
    deal_card();
    EXPECT_EQ(text("number_player"), "Player  2");
  }
}

TEST_F(Diagnostics, TheGameStopsTheMusicAndDealsWithoutIt) {
  // From the home screen, where the music starts, to the game.
  launch("Main");
  ASSERT_NE(engine().find_with_tag("Musica"), nullptr);
  ASSERT_TRUE(engine().find_with_tag("Musica")->sound()->is_playing());
  tap("NextScene_Play");
  tap("NextScene_word");
  ASSERT_EQ(scene(), "Word");
  // The music object outlives the change from the home screen to the game, so the tag still finds
  // it here, now silent.
  EXPECT_FALSE(engine().find_with_tag("Musica")->sound()->is_playing());
  EXPECT_EQ(audio.stops("Musica"), 1);
  EXPECT_EQ(settings.get_int(platform::kAudioSourceAppKey), 0) << "stopping the music is no choice of the player";

  // A game screen without any music object.
  launch("Word");
  // This launch starts a fresh engine straight on the game screen, and the home screen that brings
  // the music was not visited.
  ASSERT_EQ(engine().find_with_tag("Musica"), nullptr);
  frame(2.0f);
  EXPECT_TRUE(shown("button_flip_card"));
  flip_card();
  // Whether the first card shows the word or the icon depends on the turn drawn, so either one
  // counts as dealt.
  EXPECT_TRUE(shown("texto_palabra") || shown("vantrel_icon"));
}

}  // namespace
}  // namespace vantrel::game_tests
