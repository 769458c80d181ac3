// The scores screen: one line per player by seat or by name with the stored points, a reset that
// asks first, the ways there and back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "game/player_count.h"
#include "game/player_names.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

class ScoresScreenTest : public ::testing::Test {
 protected:
  // Settings must be stored before this call, because it launches the app and loads the screen
  // from them. A failed ASSERT in here ends only this helper, and the calling test goes on.
  void open() {
    app.launch("Play");
    app.frames(30);
    ASSERT_TRUE(app.tap("Scores"));
    ASSERT_EQ(app.scene(), "Scores");
    app.frames(30);
  }
  // Hidden labels are skipped, so comparing the whole vector also proves that no extra line is
  // shown.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int k = 1; k <= 20; ++k) {
      if (app.shown("score_" + std::to_string(k))) out.push_back(app.text("score_" + std::to_string(k)));
    }
    return out;
  }
  App app;
};

TEST_F(ScoresScreenTest, BySeatTheLastGamesSeatsAndAnySeatThatScored) {
  app.settings().set_int(game::kLastPlayerCountKey, 4);
  // Each stored line holds a kind, the points and then a seat or name, so the first gives 2 points
  // to seat 3. The last game had four seats, but seat 6 has points, so the list runs on to 6 and
  // includes seat 5 with 0. Anna's points stay out of a list by seat.
  app.settings().set_text(platform::kScoresKey, "s\t2\t3\ns\t5\t6\nn\t9\tAnna");
  open();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Player 1: 0", "Player 2: 0", "Player 3: 2", "Player 4: 0",
                                               "Player 5: 0", "Player 6: 5"}));
  EXPECT_EQ(app.text("scores_notice"), "");
  EXPECT_NE(app.text("scores_rules").find("+2"), std::string::npos);
}

TEST_F(ScoresScreenTest, ByNameWhenTheGameDealsByName) {
  app.settings().set_int(platform::kUseNamesKey, 1);
  ASSERT_TRUE(game::store_player_names(app.settings(), {"Ben", "anna", "Chen"}));
  // The 2 points of seat 1 must not pass to Ben, who sits there. Anna's 9 are found whatever the
  // case, and the line keeps the spelling of the player list.
  app.settings().set_text(platform::kScoresKey, "s\t2\t1\nn\t9\tAnna");
  open();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Ben: 0", "anna: 9", "Chen: 0"}));
}

TEST_F(ScoresScreenTest, ResetAsksFirst) {
  app.settings().set_text(platform::kScoresKey, "s\t2\t1");
  open();
  ASSERT_TRUE(app.tap("ResetScores"));
  EXPECT_TRUE(app.shown("ResetScoresConfirm"));
  EXPECT_EQ(app.text("reset_question"), "Set every score back to 0?");
  // The tap reports success although the press changes nothing. The frame after it gives a scene
  // change time to happen, so still being on "Scores" means that the press was held back.
  ASSERT_TRUE(app.tap("NextScene_Play"));
  app.frame();
  EXPECT_EQ(app.scene(), "Scores") << "the question takes every other press";
  ASSERT_TRUE(app.tap("ResetScoresCancel"));
  // Cancelling must leave both the stored text and the lines as they were.
  EXPECT_EQ(app.settings().get_text(platform::kScoresKey), "s\t2\t1");
  EXPECT_EQ(lines().front(), "Player 1: 2");
  ASSERT_TRUE(app.tap("ResetScores"));
  ASSERT_TRUE(app.tap("ResetScoresConfirm"));
  EXPECT_FALSE(app.shown("reset_confirm"));
  EXPECT_EQ(app.settings().get_text(platform::kScoresKey), "");
  // The lines follow the reset at once, without opening the screen again.
  EXPECT_EQ(lines().front(), "Player 1: 0");
  EXPECT_EQ(app.text("scores_notice"), "No points yet: vote at the end of a game.");
}

// Twenty lines stand in two columns, apart and on the screen.
TEST_F(ScoresScreenTest, ABigGroupFitsTheScreen) {
  app.settings().set_int(game::kLastPlayerCountKey, 20);
  open();
  ASSERT_EQ(lines().size(), 20u);
  for (int a = 1; a <= 20; ++a) {
    const engine::Rect ra = app.find("score_row_" + std::to_string(a))->screen_rect();
    EXPECT_TRUE(ra.x >= 0 && ra.y >= 0 && ra.x + ra.w <= 1080 && ra.y + ra.h <= 1720) << a;
    for (int b = a + 1; b <= 20; ++b) {
      const engine::Rect rb = app.find("score_row_" + std::to_string(b))->screen_rect();
      // Two rows are apart when one ends at or before the start of the other on either axis, so
      // touching edges pass. All 190 pairs are compared, which covers neighbours within a column
      // as well as across the two.
      const bool apart = ra.x + ra.w <= rb.x || rb.x + rb.w <= ra.x || ra.y + ra.h <= rb.y || rb.y + rb.h <= ra.y;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }
}

TEST_F(ScoresScreenTest, TheWaysThereAndBack) {
  // Each pass launches the app again through open(), so the back key and the control are tried
  // from the same start.
  for (const bool by_key : {false, true}) {
    open();
    if (by_key) {
      app.back();
    } else {
      ASSERT_TRUE(app.tap("NextScene_Play"));
    }
    app.frame();
    EXPECT_EQ(app.scene(), "Play");
  }
  // The language is set before open() launches again, so the whole screen is built in it.
  app.device.language_value = DeviceLanguage::Spanish;
  open();
  EXPECT_EQ(app.text("text_translate_scores"), "Puntuaciones");
  EXPECT_EQ(lines().front(), "Jugador 1: 0");
}

}  // namespace
}  // namespace vantrel::testing
