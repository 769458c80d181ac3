// Who gives the first clue: at the end of every deal the label names the player drawn and the one
// after them in the direction drawn, by number or by name, anew each round.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app_fixture.h"
#include "game/Off_word.h"
#include "game/player_names.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

class FirstSpeakerTest : public ::testing::Test {
 protected:
  // Plays a whole game by waiting for each button to show, with a bound on every wait. A failed
  // ASSERT here leaves only this helper and not the calling test, which then goes on with the game
  // half dealt.
  void deal_to_end(std::uint64_t seed) {
    app.random = engine::SeededRandom(seed);
    app.launch("Word");
    for (int card = 1; card <= 40 && !app.shown("replay"); ++card) {
      // After the last card the flip button does not come back, so the wait also ends on the
      // replay button.
      for (int i = 0; i < 600 && !app.shown("button_flip_card") && !app.shown("replay"); ++i) app.frame();
      if (app.shown("replay")) break;
      app.frames(20);
      ASSERT_TRUE(app.tap("button_flip_card"));
      app.frames(60);
      ASSERT_TRUE(app.tap("button_left_card"));
    }
    for (int i = 0; i < 600 && !app.shown("replay"); ++i) app.frame();
    app.frames(30);
  }
  // Looked up anew on each call, since every deal launches the screen again. The "Word" scene must
  // be loaded, as neither pointer is checked.
  const game::Off_word& game() { return *app.find("Off_word")->find_component<game::Off_word>(); }
  App app;
};

TEST_F(FirstSpeakerTest, TheLabelNamesThePlayerDrawnAndTheNextOneInTheirDirection) {
  app.settings().set_int(platform::kNumberPlayersKey, 5);
  std::set<std::string> said;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    deal_to_end(seed);
    ASSERT_TRUE(app.shown("first_speaker"));
    const game::FirstSpeaker first = game().first_speaker_choice;
    ASSERT_TRUE(first.player >= 1 && first.player <= 5);
    // Players sit in a ring numbered from 1. Of five, player 5 is followed onwards by 5 % 5 + 1 =
    // 1 and player 3 by 4; in the other direction player 1 is followed by 5 and player 4 by 3.
    const int next = first.direction == game::SpeakingDirection::Onwards ? first.player % 5 + 1
                                                                         : (first.player == 1 ? 5 : first.player - 1);
    EXPECT_EQ(app.text("first_speaker"), "Player " + std::to_string(first.player) +
                                             " gives the first clue, then Player " + std::to_string(next) +
                                             ", and so on in that direction");
    said.insert(app.text("first_speaker"));
  }
  // Five players and two directions give ten possible labels, so eight rounds may repeat some;
  // four different ones are enough to show that the choice is not fixed.
  EXPECT_GE(said.size(), 4u) << "drawn anew each round";
}

TEST_F(FirstSpeakerTest, ByNameInThePlayersLanguage) {
  app.device.language_value = DeviceLanguage::Spanish;
  app.settings().set_int(platform::kUseNamesKey, 1);
  ASSERT_TRUE(game::store_player_names(app.settings(), {"Ana", "Bruno", "Carmen"}));
  deal_to_end(2);
  const game::FirstSpeaker first = game().first_speaker_choice;
  const std::string names[] = {"Ana", "Bruno", "Carmen"};
  // The same ring with three players. Numbers start at 1 and the array at 0, hence the - 1 below:
  // player 3 going onwards gives next = 1, which reads "Carmen ... luego Ana".
  const int next = first.direction == game::SpeakingDirection::Onwards ? first.player % 3 + 1
                                                                       : (first.player == 1 ? 3 : first.player - 1);
  EXPECT_EQ(app.text("first_speaker"),
            names[first.player - 1] + " da la primera pista, luego " + names[next - 1] + ", y así en ese sentido");
}

}  // namespace
}  // namespace vantrel::testing
