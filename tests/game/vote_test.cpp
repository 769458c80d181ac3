// The vote at the end of a game, on the real scenes: it asks first, says whether the player voted
// out was a Vantrel and drops them from the list; a Vantrel voted out guesses among six words;
// the round ends as the rules say and its points go to the scores once, by seat or by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "game/Off_word.h"
#include "game/own_word_list.h"
#include "game/player_names.h"
#include "game/scoreboard.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

struct Dealt {
  std::vector<int> vantrels;  // the players whose card showed the icon
  std::string word;  // what every other card showed
};

class VoteTest : public ::testing::Test {
 protected:
  // A game of `players` (the replay count, unless names are in play) with `vantrels` chosen, dealt
  // to its end-of-game controls.
  Dealt deal(int players, int vantrels = 1, std::uint64_t seed = 1) {
    app.random = engine::SeededRandom(seed);
    app.settings().set_int(platform::kNumberPlayersKey, players);
    app.settings().set_int(platform::kVantrelCountKey, vantrels);
    app.launch("Word");
    Dealt dealt;
    for (int player = 1; player <= 40 && !app.shown("replay"); ++player) {
      for (int i = 0; i < 600 && !app.shown("button_flip_card") && !app.shown("replay"); ++i) app.frame();
      if (app.shown("replay")) break;
      app.frames(20);
      if (!app.tap("button_flip_card")) return dealt;
      app.frames(60);
      if (app.shown("vantrel_icon")) {
        dealt.vantrels.push_back(player);
      } else {
        dealt.word = app.text("texto_palabra");
      }
      if (!app.tap("button_left_card")) return dealt;
    }
    for (int i = 0; i < 600 && !app.shown("replay"); ++i) app.frame();
    app.frames(60);
    return dealt;
  }
  // The first players, in card order, whose cards showed the word.
  static std::vector<int> others(const Dealt& dealt, int players) {
    std::vector<int> out;
    for (int p = 1; p <= players; ++p) {
      if (std::find(dealt.vantrels.begin(), dealt.vantrels.end(), p) == dealt.vantrels.end()) out.push_back(p);
    }
    return out;
  }
  void vote_out(int player) {
    ASSERT_TRUE(app.tap("VoteFor_" + std::to_string(player)));
    ASSERT_TRUE(app.tap("VoteConfirm"));
  }
  std::vector<int> listed() {
    std::vector<int> out;
    for (int k = 1; k <= 20; ++k) {
      if (app.shown("VoteFor_" + std::to_string(k))) out.push_back(k);
    }
    return out;
  }
  std::vector<std::string> options() {
    std::vector<std::string> out;
    for (int k = 1; k <= 6; ++k) {
      if (app.shown("guess_option_" + std::to_string(k)))
        out.push_back(app.text("guess_option_" + std::to_string(k) + "_text"));
    }
    return out;
  }
  // Presses the option that is (or is not) the word dealt.
  void guess(const Dealt& dealt, bool right) {
    const std::vector<std::string> shown = options();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if ((shown[i] == dealt.word) == right) {
        ASSERT_TRUE(app.tap("guess_option_" + std::to_string(i + 1)));
        return;
      }
    }
    FAIL() << "no option to press";
  }
  game::Scoreboard scores() { return game::Scoreboard::load(app.settings(), app.log); }
  App app;
};

TEST_F(VoteTest, AVoteAsksFirstThenSaysWhetherThePlayerWasAVantrelAndTheyLeaveTheList) {
  const Dealt dealt = deal(5);
  ASSERT_EQ(dealt.vantrels.size(), 1u);
  ASSERT_TRUE(app.shown("Vote"));
  ASSERT_TRUE(app.tap("Vote"));
  EXPECT_EQ(app.text("vote_title"), "Who do you vote out?");
  EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(app.text("VoteFor_3_text"), "Player 3");
  ASSERT_TRUE(app.tap("replay"));  // pressed at its centre, where the vote lies over it
  app.frame();
  EXPECT_EQ(app.scene(), "Word") << "the vote takes the press";
  // Where the replay control lies, the vote may have a player of its list: that choice asks first.
  if (app.shown("vote_confirm")) {
    ASSERT_TRUE(app.tap("VoteCancel"));
  }

  const int innocent = others(dealt, 5).front();
  ASSERT_TRUE(app.tap("VoteFor_" + std::to_string(innocent)));
  EXPECT_EQ(app.text("vote_question"), "Vote Player " + std::to_string(innocent) + " out?");
  ASSERT_TRUE(app.tap("VoteCancel"));
  EXPECT_FALSE(app.shown("vote_confirm"));
  EXPECT_EQ(listed().size(), 5u) << "cancelled: nobody leaves";

  vote_out(innocent);
  EXPECT_EQ(app.text("vote_result"), "Player " + std::to_string(innocent) + " was not a Vantrel.");
  std::vector<int> left{1, 2, 3, 4, 5};
  left.erase(std::find(left.begin(), left.end(), innocent));
  EXPECT_EQ(listed(), left);
  EXPECT_TRUE(options().empty());
  EXPECT_EQ(app.settings().get_text(platform::kScoresKey), "") << "no points before the end";
  EXPECT_EQ(app.log.count("vote out: " + std::to_string(innocent) + " not a Vantrel"), 1);
}

// The last guess: a right one wins the round for the Vantrel (1 point); a wrong one with the last
// Vantrel out wins it for the players (1 point each still in), and shows the word.
TEST_F(VoteTest, AVantrelVotedOutGuessesAmongSixWordsOneOfThemTheWord) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    app.settings().set_text(platform::kScoresKey, "");
    const Dealt dealt = deal(5, 1, right ? 3 : 4);
    const int vantrel = dealt.vantrels.at(0);
    ASSERT_TRUE(app.tap("Vote"));
    vote_out(vantrel);
    EXPECT_EQ(app.text("vote_result"), "Player " + std::to_string(vantrel) + " was a Vantrel!");
    EXPECT_EQ(app.text("vote_title"), "Player " + std::to_string(vantrel) + ", guess the word!");
    EXPECT_TRUE(listed().empty()) << "nobody is voted out during the guess";
    const std::vector<std::string> shown = options();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 6u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), dealt.word), 1);

    guess(dealt, right);
    const game::Scoreboard board = scores();
    if (right) {
      EXPECT_EQ(app.text("guess_result"), "Right! The word was " + dealt.word + ".");
      EXPECT_EQ(app.text("round_result"), "The Vantrel wins!");
    } else {
      EXPECT_EQ(app.text("guess_result"), "Wrong guess: the word was " + dealt.word + ".");
      EXPECT_EQ(app.text("round_result"), "The players win!");
    }
    for (int p = 1; p <= 5; ++p)
      EXPECT_EQ(board.points_of_seat(p), p == vantrel ? (right ? 1 : 0) : (right ? 0 : 1)) << p;
    EXPECT_EQ(app.text("round_points"), "The points are added to the scores.");
    EXPECT_TRUE(options().empty());
  }
}

TEST_F(VoteTest, TheVantrelsWinWhenTheyAreAsManyAsTheOthers) {
  const Dealt dealt = deal(6, 2, 5);
  ASSERT_EQ(dealt.vantrels.size(), 2u);
  const std::vector<int> innocents = others(dealt, 6);
  ASSERT_TRUE(app.tap("Vote"));
  // A Vantrel out who guesses wrong: the other Vantrel plays on, and the word stays unsaid.
  vote_out(dealt.vantrels[0]);
  guess(dealt, false);
  EXPECT_EQ(app.text("guess_result"), "Wrong guess.");
  EXPECT_EQ(app.text("round_result"), "");
  EXPECT_EQ(listed().size(), 5u);
  // Five in, one of them a Vantrel: two innocents out leave one Vantrel and two others; a third
  // leaves one and one, and the Vantrels win.
  vote_out(innocents[0]);
  vote_out(innocents[1]);
  EXPECT_EQ(app.text("round_result"), "");
  vote_out(innocents[2]);
  EXPECT_EQ(app.text("round_result"), "The Vantrels win!");
  const game::Scoreboard board = scores();
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(board.points_of_seat(p), p == dealt.vantrels[1] ? 2 : 0) << p;
}

TEST_F(VoteTest, ClosingKeepsTheRoundAndItsPointsAreAddedOnce) {
  const Dealt dealt = deal(4);
  ASSERT_TRUE(app.tap("Vote"));
  const int innocent = others(dealt, 4).front();
  vote_out(innocent);
  ASSERT_TRUE(app.tap("VoteClose"));
  EXPECT_FALSE(app.shown("vote_panel"));
  EXPECT_TRUE(app.shown("replay"));
  ASSERT_TRUE(app.tap("Vote"));
  const std::vector<int> left = listed();
  EXPECT_EQ(std::count(left.begin(), left.end(), innocent), 0) << "still out";
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(app.text("vote_result"), "Player " + std::to_string(innocent) + " was not a Vantrel.");

  vote_out(dealt.vantrels.at(0));
  guess(dealt, false);
  ASSERT_EQ(app.text("round_result"), "The players win!");
  const std::string stored = app.settings().get_text(platform::kScoresKey);
  ASSERT_TRUE(app.tap("VoteClose"));
  ASSERT_TRUE(app.tap("Vote"));
  EXPECT_EQ(app.text("round_result"), "The players win!");
  EXPECT_EQ(app.settings().get_text(platform::kScoresKey), stored) << "not added twice";
  EXPECT_EQ(app.log.count("round won by the players"), 1);
}

// The vote lists what "Play" can choose: three to twenty players.
TEST_F(VoteTest, NoVoteForGamesTheVoteCannotList) {
  for (const int players : {2, 21}) {
    SCOPED_TRACE(players);
    deal(players);
    ASSERT_TRUE(app.shown("replay"));
    EXPECT_FALSE(app.shown("Vote"));
    EXPECT_TRUE(app.shown("Scores"));
  }
}

// Dealt by name, the vote and the reveal name the players, and the points go to the names:
// the same people score again when they sit elsewhere, and a game by seat scores apart.
TEST_F(VoteTest, ScoresFollowTheNames) {
  app.settings().set_int(platform::kUseNamesKey, 1);
  ASSERT_TRUE(game::store_player_names(app.settings(), {"Anna", "Ben", "Chen", "Dilara"}));
  Dealt dealt = deal(9, 1, 2);
  const std::vector<std::string> names{"Anna", "Ben", "Chen", "Dilara"};
  const std::string& vantrel = names.at(static_cast<std::size_t>(dealt.vantrels.at(0) - 1));
  ASSERT_TRUE(app.tap("Reveal"));
  ASSERT_TRUE(app.tap("RevealConfirm"));
  EXPECT_EQ(app.text("reveal_player"), vantrel + " was the Vantrel");
  EXPECT_FALSE(app.shown("Vote")) << "the reveal lies over it";
  // A new game of the same names votes.
  dealt = deal(9, 1, 7);
  ASSERT_TRUE(app.tap("Vote"));
  EXPECT_EQ(app.text("VoteFor_2_text"), "Ben");
  const int v = dealt.vantrels.at(0);
  vote_out(v);
  EXPECT_EQ(app.text("vote_result"), names[static_cast<std::size_t>(v - 1)] + " was a Vantrel!");
  guess(dealt, true);
  EXPECT_EQ(scores().points_of_name(names[static_cast<std::size_t>(v - 1)]), 1);
  EXPECT_EQ(scores().points_of_seat(v), 0) << "named, not seated";

  ASSERT_TRUE(game::store_player_names(app.settings(), {"Dilara", "Chen", "Ben", "anna"}));
  dealt = deal(9, 1, 11);
  const std::vector<std::string> moved{"Dilara", "Chen", "Ben", "anna"};
  ASSERT_TRUE(app.tap("Vote"));
  vote_out(dealt.vantrels.at(0));
  guess(dealt, true);
  const std::string& guesser = moved[static_cast<std::size_t>(dealt.vantrels.at(0) - 1)];
  EXPECT_EQ(scores().points_of_name(guesser), guesser == names[static_cast<std::size_t>(v - 1)] ? 2 : 1)
      << "the same people, whatever seat and case";
}

// With six own words or more the other five options are own words; with fewer, built-in ones.
TEST_F(VoteTest, TheOptionsComeFromTheOwnWordsWhenThereAreSix) {
  const std::vector<std::string> six{"Anchor", "Bridge", "Candle", "Desert", "Engine", "Forest", "Garden"};
  const std::vector<std::string> three{"Anchor", "Bridge", "Candle"};
  for (const auto* own : {&six, &three}) {
    SCOPED_TRACE(own->size());
    ASSERT_TRUE(game::store_own_words(app.settings(), *own));
    app.settings().set_int(platform::kUseOwnWordsKey, 1);
    const Dealt dealt = deal(3, 1, 9);
    ASSERT_TRUE(std::find(own->begin(), own->end(), dealt.word) != own->end());
    ASSERT_TRUE(app.tap("Vote"));
    vote_out(dealt.vantrels.at(0));
    int from_own = 0;
    for (const std::string& option : options())
      from_own += static_cast<int>(std::count(own->begin(), own->end(), option));
    EXPECT_EQ(from_own, own->size() >= 6 ? 6 : 1);
    EXPECT_EQ(options().size(), 6u);
  }
}

TEST_F(VoteTest, TheVoteSpeaksThePlayersLanguage) {
  app.device.language_value = DeviceLanguage::German;
  const Dealt dealt = deal(3, 1, 6);
  ASSERT_TRUE(app.tap("Vote"));
  EXPECT_EQ(app.text("vote_title"), "Wen wählt ihr raus?");
  EXPECT_EQ(app.text("VoteFor_1_text"), "Spieler 1");
  ASSERT_TRUE(app.tap("VoteFor_" + std::to_string(dealt.vantrels.at(0))));
  EXPECT_EQ(app.text("VoteConfirm_text"), "Rauswählen");
  EXPECT_EQ(app.text("VoteCancel_text"), "Abbrechen");
}

}  // namespace
}  // namespace vantrel::testing
