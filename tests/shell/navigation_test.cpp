// Every button and back key of the six scenes leads to its fixed scene; the back key on the home
// screen quits and on the update screen does nothing.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app_fixture.h"

namespace vantrel::testing {
namespace {

constexpr std::string_view kBack = "<back>";
constexpr std::string_view kQuit = "<quit>";
constexpr std::string_view kStays = "<stays>";

struct Move {
  std::string_view scene;
  std::string_view press;  // a button's object name, or kBack
  std::string_view target;  // a scene name, kQuit or kStays
};

constexpr Move kMoves[] = {
    {"Main", "NextScene_Play", "Play"},
    {"Main", "NextScene_info", "Information"},
    {"Main", "NextScene_credits", "Credits"},
    {"Main", kBack, kQuit},
    {"Play", "NextScene_word", "Word"},
    {"Play", "NextScene_Home", "Main"},
    {"Play", kBack, "Main"},
    {"Information", "NextScene_Home", "Main"},
    {"Information", "NextScene_credits", "Credits"},
    {"Information", kBack, "Main"},
    {"Credits", "NextScene_Home", "Main"},
    {"Credits", kBack, "Information"},
    {"Update_App", kBack, kStays},
    {"Update_App", "PuntuarApp", kStays},
};

// The controls that show at the end of a game.
constexpr Move kEndOfGameMoves[] = {
    {"Word", "replay", "Word"},
    {"Word", "reset", "Play"},
    {"Word", "home", "Main"},
};

// Deals a whole game of five players, so that the end-of-game controls show.
void play_to_the_end(App& app) {
  app.frames(120);
  for (int player = 1; player <= 5; ++player) {
    ASSERT_TRUE(app.tap("button_flip_card")) << "player " << player;
    app.frames(60);
    ASSERT_TRUE(app.tap("button_left_card")) << "player " << player;
    app.frames(300);
  }
  ASSERT_TRUE(app.shown("replay"));
}

void expect_move(const Move& move) {
  SCOPED_TRACE(std::string(move.scene) + " / " + std::string(move.press));
  App app;
  app.launch(move.scene);
  app.frame();
  if (move.scene == "Word") {
    play_to_the_end(app);
    if (::testing::Test::HasFatalFailure()) return;
  }
  const std::size_t loads = app.loads.size();
  if (move.press == kBack) {
    app.back();
  } else {
    ASSERT_TRUE(app.tap(move.press));
  }
  app.frames(10);
  if (move.target == kQuit) {
    EXPECT_EQ(app.os.quits, 1);
    EXPECT_EQ(app.loads.size(), loads);
  } else if (move.target == kStays) {
    EXPECT_EQ(app.scene(), move.scene);
    EXPECT_EQ(app.loads.size(), loads);
    EXPECT_EQ(app.os.quits, 0);
  } else {
    EXPECT_EQ(app.scene(), move.target);
    ASSERT_EQ(app.loads.size(), loads + 1) << "one press, one load";
    EXPECT_EQ(app.loads.back(), move.target);
    EXPECT_EQ(app.os.quits, 0);
  }
}

TEST(Navigation, EveryButtonAndBackKeyLeadsToItsScene) {
  for (const Move& move : kMoves) expect_move(move);
}

TEST(Navigation, EndOfGameControlsLeadToTheirScenes) {
  for (const Move& move : kEndOfGameMoves) expect_move(move);
}

// Holding the key down reports it in one frame only; the load it causes does not carry the press
// on to the next scene's handler, which would lead on to "Main".
TEST(Navigation, HoldingTheBackKeyLoadsOnce) {
  App app;
  app.launch("Credits");
  app.back();
  app.frames(60);
  EXPECT_EQ(app.scene(), "Information");
  EXPECT_EQ(app.loads, (std::vector<std::string>{"Credits", "Information"}));
}

TEST(Navigation, TwoBackPressesWalkCreditsInformationMain) {
  App app;
  app.launch("Credits");
  app.back();
  app.back();
  EXPECT_EQ(app.loads, (std::vector<std::string>{"Credits", "Information", "Main"}));
  app.back();
  EXPECT_EQ(app.os.quits, 1);
}

TEST(Navigation, OneBackPressOnTheGameStaysAndASecondWithinASecondLeaves) {
  App app;
  app.launch("Word");
  app.frames(30);
  app.back();
  app.frames(30);
  EXPECT_EQ(app.scene(), "Word");
  EXPECT_TRUE(app.shown("text_back_button"));
  app.back();
  app.frame();
  EXPECT_EQ(app.scene(), "Main");
}

TEST(Navigation, ButtonsMakeNoSoundAndWriteNoSetting) {
  App app;
  app.launch("Information");
  const std::size_t events = app.audio.events.size();
  ASSERT_TRUE(app.tap("NextScene_credits"));
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_EQ(app.scene(), "Main");
  // "Main" starts the music; nothing else sounds.
  for (std::size_t i = events; i < app.audio.events.size(); ++i) EXPECT_EQ(app.audio.events[i].object, "Musica");
  EXPECT_TRUE(app.stored_values().empty());
}

}  // namespace
}  // namespace vantrel::testing
