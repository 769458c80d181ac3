// The back key on the game screen: a hint for one second per press, and a second press while a
// press is still counted returns to the home screen.

#include <gtest/gtest.h>

#include <functional>

#include "game_fixture.h"
#include "scenes/app.h"

namespace vantrel::game_tests {
namespace {

class BackKey : public GameTest {
 protected:
  // The game screen in a registry without "Main", so that the presses that ask for it can be
  // counted by the failed loads while the screen stays.
  void launch_without_home() {
    launch_only("Word", [](engine::Engine& e) { e.register_scene("Word", scenes::build_word); });
  }
  int home_requests() const {
    int n = 0;
    for (const std::string& e : log.errors()) n += e.find("no scene named \"Main\"") != std::string::npos;
    return n;
  }
};

TEST_F(BackKey, OnePressShowsTheHintForOneSecond) {
  launch("Word");
  EXPECT_FALSE(shown("text_back_button"));
  back();
  EXPECT_TRUE(shown("text_back_button")) << "the hint shows in the frame of the press";
  EXPECT_EQ(game().click, 1);
  frame(0.5f);
  frame(0.49f);
  EXPECT_TRUE(shown("text_back_button"));
  EXPECT_EQ(game().click, 1);
  frame(0.01f);
  EXPECT_FALSE(shown("text_back_button"));
  EXPECT_EQ(game().click, 0);
  EXPECT_EQ(scene(), "Word");
}

TEST_F(BackKey, ASecondPressWithinOneSecondGoesHome) {
  for (const float gap : {0.0f, 0.5f, 0.98f}) {
    SCOPED_TRACE(gap);
    launch("Word");
    back();
    if (gap > 0) frame(gap);
    back();
    EXPECT_EQ(scene(), "Main");
  }
}

TEST_F(BackKey, PressesOneAndAHalfSecondsApartStay) {
  launch("Word");
  back();
  frame(1.5f);
  EXPECT_FALSE(shown("text_back_button"));
  back();
  EXPECT_EQ(scene(), "Word");
  EXPECT_TRUE(shown("text_back_button")) << "the second press shows the hint again";
  EXPECT_EQ(game().click, 1);
}

TEST_F(BackKey, EveryPressThatCountsTwoOrMoreAsksForHome) {
  launch_without_home();
  back();
  EXPECT_EQ(home_requests(), 0);
  back();
  EXPECT_EQ(home_requests(), 1);
  back();
  EXPECT_EQ(home_requests(), 2) << "a third quick press does what the second did";
  EXPECT_EQ(game().click, 3);
}

TEST_F(BackKey, EachPressHasItsOwnTaskThatClearsTheCountWhenItEnds) {
  launch_without_home();
  back();  // press 1 at 0 s
  frame(0.5f);
  back();  // press 2 at about 0.5 s: counts 2
  EXPECT_EQ(home_requests(), 1);
  frame(0.5f);  // press 1's second is over: the count and the hint go, though press 2 is recent
  EXPECT_EQ(game().click, 0);
  EXPECT_FALSE(shown("text_back_button"));
  frame(0.1f);
  back();  // press 3: counts 1 only
  EXPECT_EQ(game().click, 1);
  EXPECT_EQ(home_requests(), 1);
  EXPECT_TRUE(shown("text_back_button"));
  frame(0.4f);  // press 2's second is over and clears press 3's count as well
  EXPECT_EQ(game().click, 0);
  EXPECT_FALSE(shown("text_back_button"));
}

TEST_F(BackKey, WorksInEveryStateOfTheCardCycle) {
  struct Case {
    const char* state;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"entry", [] {}},
      {"ready", [this] { frame(2.0f); }},
      {"open",
       [this] {
         frame(2.0f);
         flip_card();
       }},
      {"passing",
       [this] {
         frame(2.0f);
         flip_card();
         pass_card();
       }},
      {"announced",
       [this] {
         frame(2.0f);
         flip_card();
         pass_card();
         frame(3.0f);
       }},
      {"finished",
       [this] {
         frame(2.0f);
         for (int k = 0; k < 5; ++k) deal_card();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    launch("Word");
    c.reach();
    ASSERT_EQ(scene(), "Word");
    back();
    back();
    EXPECT_EQ(scene(), "Main");
  }
}

}  // namespace
}  // namespace vantrel::game_tests
