// What guides a player through a card: the captions on the card's face (never there before the
// face shows), the idle look of the finishing control while it does nothing, and the request to
// pass the device between two players, in every language.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/My_Slider.h"
#include "game_fixture.h"
#include "platform/device_language.h"

namespace vantrel::game_tests {
namespace {

class CardGuidance : public GameTest {
 protected:
  // A game of `players` with the Vantrel's turn fixed, up to the first flip control.
  void start_game(int players, float vantrel_turn) {
    game::My_Slider::players = static_cast<float>(players);
    game::My_Slider::entrado = 1;
    launch("Word");
    game().Random_vantrel = vantrel_turn;
    frame(1.9f);
    ASSERT_TRUE(shown("button_flip_card"));
  }
  bool drawn(std::string_view label) { return shown(label) && object(label).label_widget()->drawing_enabled(); }
  bool idle_look() { return shown("button_left_card_idle"); }
};

TEST_F(CardGuidance, CaptionsAppearWithTheFaceAndOnlyForTheirKindOfCard) {
  start_game(2, 2);
  for (int card = 1; card <= 2; ++card) {
    const bool vantrel = card == 2;
    EXPECT_FALSE(drawn("word_caption")) << card;
    EXPECT_FALSE(shown("vantrel_caption")) << card;
    tap("button_flip_card");
    // Up to the half of the turn the back shows, and nothing of the face exists on screen.
    for (int i = 0; i < 13; ++i) {
      frame();
      ASSERT_FALSE(shown("card_face")) << "card " << card << " frame " << i;
      ASSERT_FALSE(drawn("word_caption") || shown("vantrel_caption")) << "card " << card << " frame " << i;
    }
    frames(30);
    ASSERT_TRUE(shown("card_face"));
    EXPECT_EQ(drawn("word_caption"), !vantrel) << card;
    EXPECT_EQ(drawn("texto_palabra"), !vantrel) << card;
    EXPECT_EQ(shown("vantrel_caption"), vantrel) << card;
    ASSERT_NO_FATAL_FAILURE(pass_card());
    frame(4.0f);
    frame(0.125f);
  }
}

TEST_F(CardGuidance, TheFinishingControlLooksIdleUntilTheFaceIsUpAndAgainOnceItIsTurnedBack) {
  start_game(3, 3);
  tap("button_flip_card");
  ASSERT_TRUE(shown("button_left_card"));
  EXPECT_TRUE(idle_look()) << "the card is still turning: a press would do nothing";
  // A press while it looks idle does nothing indeed.
  tap("button_left_card");
  frames(60);
  EXPECT_TRUE(shown("card_face"));
  EXPECT_FALSE(idle_look()) << "face up: the control turns the card back";
  EXPECT_EQ(game().time_animation_the_end, 0);
  ASSERT_NO_FATAL_FAILURE(pass_card());
  EXPECT_TRUE(idle_look());
  EXPECT_TRUE(shown("button_left_card"));
  tap("button_left_card");
  frames(10);
  EXPECT_FALSE(shown("card_face")) << "a press on the idle control turns nothing";
}

TEST_F(CardGuidance, ThePassRequestShowsBetweenTwoPlayersOnly) {
  start_game(2, 1);
  EXPECT_FALSE(shown("pass_device"));
  ASSERT_NO_FATAL_FAILURE(flip_card());
  EXPECT_FALSE(shown("pass_device")) << "the face is up: the player is still reading";
  ASSERT_NO_FATAL_FAILURE(pass_card());
  EXPECT_TRUE(shown("pass_device"));
  frame(2.7f);
  EXPECT_TRUE(shown("pass_device")) << "the next player is announced; the device is still on its way";
  EXPECT_EQ(text("number_player"), "Player  2");
  frame(1.5f);
  ASSERT_TRUE(shown("button_flip_card"));
  frame();
  EXPECT_FALSE(shown("pass_device")) << "the next player's card is ready";
  // After the last card there is no one to pass the device to.
  ASSERT_NO_FATAL_FAILURE(flip_card());
  ASSERT_NO_FATAL_FAILURE(pass_card());
  for (int i = 0; i < 200 && !shown("replay"); ++i) frame();
  ASSERT_TRUE(shown("replay"));
  EXPECT_FALSE(shown("card"));
  EXPECT_TRUE(shown("card_leaving")) << "a picture of the last card fades where it was";
  frame();
  EXPECT_FALSE(shown("pass_device"));
  frames(20);
  EXPECT_FALSE(shown("card_leaving"));
}

// Nobody is next after the last card: from its turn back to the end of the game (and after it)
// the request never shows, while it shows after every earlier card. One player is the game whose
// first card is its last.
TEST_F(CardGuidance, NoPassRequestFollowsTheLastCard) {
  for (int players : {1, 2, 3, 5}) {
    SCOPED_TRACE(players);
    start_game(players, 1);
    for (int card = 1; card <= players; ++card) {
      ASSERT_NO_FATAL_FAILURE(flip_card());
      ASSERT_NO_FATAL_FAILURE(pass_card());
      if (card < players) {
        EXPECT_TRUE(shown("pass_device")) << "after card " << card;
        frame(4.0f);
        frame(0.125f);
        continue;
      }
      for (int i = 0; i < 60 * 4; ++i) {
        ASSERT_FALSE(shown("pass_device")) << "frame " << i << " after the last card";
        frame();
      }
      EXPECT_TRUE(shown("replay"));
    }
  }
}

TEST_F(CardGuidance, EveryLanguageHasItsOwnTextsAndAnotherKeepsTheScenesOwn) {
  std::set<std::string> captions, meanings, requests;
  for (platform::DeviceLanguage language :
       {DeviceLanguage::English, DeviceLanguage::Spanish, DeviceLanguage::German, DeviceLanguage::Italian,
        DeviceLanguage::French, DeviceLanguage::Russian, DeviceLanguage::Romanian, DeviceLanguage::Turkish,
        DeviceLanguage::Ukrainian, DeviceLanguage::Portuguese, DeviceLanguage::Chinese, DeviceLanguage::Catalan}) {
    device.language_value = language;
    launch("Word");
    captions.insert(text("word_caption"));
    meanings.insert(text("vantrel_caption"));
    requests.insert(text("pass_device_text"));
  }
  EXPECT_EQ(captions.size(), 12u);
  EXPECT_EQ(meanings.size(), 12u);
  EXPECT_EQ(requests.size(), 12u);
  device.language_value = DeviceLanguage::Other;
  launch("Word");
  EXPECT_EQ(text("word_caption"), "your word");
  EXPECT_EQ(text("pass_device_text"), "Pass the device to the next player");
}

}  // namespace
}  // namespace vantrel::game_tests
