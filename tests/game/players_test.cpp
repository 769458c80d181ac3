// The number of players: the stored replay count, the slider's value when it was moved, else 5;
// the player-count screen; the replay and the other end-of-game controls.

#include <gtest/gtest.h>

#include "game/My_Slider.h"
#include "game/player_count.h"
#include "game_fixture.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::game_tests {
namespace {

using game::My_Slider;

class Players : public GameTest {
 protected:
  // From the home screen to the start of a game, moving the slider to `slider` unless it is 0.
  void start_from_home(int slider) {
    ASSERT_EQ(scene(), "Main");
    tap("NextScene_Play");
    ASSERT_EQ(scene(), "Play");
    if (slider != 0) slide("OnValueChanged", static_cast<float>(slider));
    tap("NextScene_word");
    ASSERT_EQ(scene(), "Word");
  }

  // Deals every card of the game on screen.
  void finish_game() {
    frame(2.0f);
    for (int k = 0; k < 40 && !shown("replay"); ++k) deal_card();
    ASSERT_TRUE(shown("replay"));
  }
};

TEST_F(Players, StoredCountWinsThenTheMovedSliderThenFive) {
  struct Case {
    int stored;
    int entrado;
    float players;
    float expected;
  };
  const Case cases[] = {
      {3, 1, 7, 3}, {4, 0, 0, 4}, {0, 1, 7, 7}, {0, 0, 9, 5}, {0, 0, 0, 5}, {-2, 1, 7, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + " entrado " + std::to_string(c.entrado) + " players " +
                 std::to_string(c.players));
    settings = engine::MemorySettings();  // no count of an earlier game
    settings.set_int(platform::kNumberPlayersKey, c.stored);
    My_Slider::players = c.players;
    My_Slider::entrado = c.entrado;
    log.lines.clear();
    random.draws.clear();
    launch("Word");
    EXPECT_EQ(game().total_players, c.expected);
    EXPECT_EQ(game().variable, c.entrado);
    EXPECT_EQ(log.count("REEEEEEEEEESTART"), c.stored != 0 ? 1 : 0);
    EXPECT_EQ(My_Slider::entrado, 0) << "a slider value counts for one game start only";
    EXPECT_EQ(My_Slider::players, c.players) << "the game leaves the slider's value alone";
    if (c.expected >= 1) {
      ASSERT_EQ(random.draws.size(), 2u);
      EXPECT_EQ(random.draws[1].min, 1);
      EXPECT_EQ(random.draws[1].max, static_cast<int>(c.expected));
    } else {
      EXPECT_EQ(game().Random_vantrel, 1.0f);
    }
  }
}

TEST_F(Players, TheSliderReportsEveryChange) {
  launch("Play");
  EXPECT_EQ(text("mitexto"), "5") << "the slider's first position";
  EXPECT_EQ(object("OnValueChanged").slider()->value(), 5.0f);
  slide("OnValueChanged", 7);
  EXPECT_EQ(text("mitexto"), "7");
  EXPECT_EQ(My_Slider::players, 7.0f);
  EXPECT_EQ(My_Slider::entrado, 1);
  EXPECT_EQ(log.count("New value: 7"), 1);
  EXPECT_EQ(audio.plays("slider_sound"), 1);
  slide("OnValueChanged", 12.4f);
  EXPECT_EQ(text("mitexto"), "12") << "whole numbers only";
  EXPECT_EQ(My_Slider::players, 12.0f);
  EXPECT_EQ(audio.plays("slider_sound"), 2);
}

TEST_F(Players, ThePlayerCountScreenClearsTheReplayCount) {
  settings.set_int(platform::kNumberPlayersKey, 6);
  settings.set_int(platform::kAudioSourceAppKey, 1);
  launch("Play");
  EXPECT_EQ(settings.get_int(platform::kNumberPlayersKey), 0);
  EXPECT_EQ(log.count("AudioSource_app: 1"), 1);
  tap("NextScene_word");
  EXPECT_EQ(audio.plays("next"), 1) << "the start control clicks";
  EXPECT_EQ(scene(), "Word");
}

TEST_F(Players, PlayerCountRoadsFromTheHomeScreen) {
  launch("Main");
  // The slider moved to 7 gives 7 players.
  start_from_home(7);
  EXPECT_EQ(game().total_players, 7.0f);
  back();
  back();

  // Without touching the slider the screen shows the last game's 7 and the game deals 7.
  tap("NextScene_Play");
  EXPECT_EQ(text("mitexto"), "7");
  EXPECT_EQ(object("OnValueChanged").slider()->value(), 7.0f);
  tap("NextScene_word");
  EXPECT_EQ(game().total_players, 7.0f);
  EXPECT_EQ(game().variable, 0) << "the slider was not moved";
  back();
  back();

  // Moved to 4, home without starting, back again: the new slider shows the 4 the game will deal,
  // quietly (no change sound, no log line).
  tap("NextScene_Play");
  slide("OnValueChanged", 4);
  tap("NextScene_Home");
  ASSERT_EQ(scene(), "Main");
  log.lines.clear();
  const int ticks = audio.plays("slider_sound");
  tap("NextScene_Play");
  EXPECT_EQ(text("mitexto"), "4");
  EXPECT_EQ(object("OnValueChanged").slider()->value(), 4.0f);
  EXPECT_EQ(audio.plays("slider_sound"), ticks);
  EXPECT_EQ(log.count("New value: 4"), 0);
  EXPECT_EQ(object("Turns_Number").find_component<game::Turns_Number>()->total_players, 4.0f);
  tap("NextScene_word");
  EXPECT_EQ(game().total_players, 4.0f);
  back();
  back();

  // After that game the slider shows its 4, as the game would deal.
  tap("NextScene_Play");
  EXPECT_EQ(text("mitexto"), "4");
  EXPECT_EQ(object("OnValueChanged").slider()->value(), 4.0f);
  tap("NextScene_Home");

  // After a replay of 6 the player-count screen forgets the replay count, and shows and deals the
  // last game's 6 because it was the last game's.
  start_from_home(6);
  finish_game();
  tap("replay");
  EXPECT_EQ(game().total_players, 6.0f);
  finish_game();
  tap("home");
  start_from_home(0);
  EXPECT_EQ(settings.get_int("number_players"), 0);
  EXPECT_EQ(game().total_players, 6.0f);
}

// The last game's count outlives a restart and is shown and dealt until the slider moves; a count
// outside the slider's range, or none, gives 5. The replay count keeps its meaning beside it.
TEST_F(Players, TheLastCountIsShownAndDealtAfterARestart) {
  struct Case {
    int stored;
    float shown;
  };
  for (const Case c : {Case{8, 8}, Case{0, 5}, Case{3, 3}, Case{20, 20}, Case{2, 5}, Case{21, 5}, Case{-4, 5}}) {
    SCOPED_TRACE(c.stored);
    settings = engine::MemorySettings();
    settings.set_int(game::kLastPlayerCountKey, c.stored);
    My_Slider::reset_process_state();  // a new launch
    launch("Play");
    EXPECT_EQ(text("mitexto"), platform::format_number(c.shown));
    EXPECT_EQ(object("OnValueChanged").slider()->value(), c.shown);
    tap("NextScene_word");
    EXPECT_EQ(game().total_players, c.shown);
    EXPECT_EQ(settings.get_int(game::kLastPlayerCountKey), static_cast<int>(c.shown)) << "written at the start";
  }

  // Moved, the slider wins; the game then is the last one.
  launch("Play");
  slide("OnValueChanged", 11);
  tap("NextScene_word");
  EXPECT_EQ(game().total_players, 11.0f);
  EXPECT_EQ(settings.get_int(game::kLastPlayerCountKey), 11);
  // A replay count is dealt over it, and is then the last count too.
  settings.set_int("number_players", 9);
  launch("Word");
  EXPECT_EQ(game().total_players, 9.0f);
  EXPECT_EQ(settings.get_int(game::kLastPlayerCountKey), 9);
}

TEST_F(Players, ReplayStoresTheTruncatedCountAndDealsAgainWithNewDraws) {
  struct Case {
    float players;
    int stored;
  };
  for (const Case c : {Case{7, 7}, Case{3.7f, 3}}) {
    SCOPED_TRACE(c.players);
    settings.set_int(platform::kNumberPlayersKey, 0);
    My_Slider::players = c.players;
    My_Slider::entrado = 1;
    launch("Word");
    const int previous_word = game().Random_Number;
    finish_game();
    const std::size_t draws = random.draws.size();
    log.lines.clear();
    tap("replay");
    EXPECT_EQ(settings.get_int(platform::kNumberPlayersKey), c.stored);
    EXPECT_EQ(loads.back(), "Word");
    EXPECT_EQ(log.count("REEEEEEEEEESTART"), 1);
    // The new screen drew a new word (another one of the deck) and a new turn.
    ASSERT_EQ(random.draws.size(), draws + 2);
    EXPECT_NE(game().Random_Number, previous_word);
    EXPECT_EQ(random.draws[draws + 1].max, c.stored);
    EXPECT_EQ(game().Random_vantrel, static_cast<float>(random.draws[draws + 1].result));
    EXPECT_EQ(game().total_players, static_cast<float>(c.stored));
    EXPECT_EQ(game().finish, 0);
    EXPECT_FALSE(shown("replay"));
    frame(2.0f);
    int cards = 0;
    for (; cards < 40 && !shown("replay"); ++cards) deal_card();
    EXPECT_EQ(cards, c.stored);
  }
}

TEST_F(Players, TheOtherEndOfGameControlsLeaveTheGameScreen) {
  for (const auto& [control, target] : {std::pair{"home", "Main"}, {"reset", "Play"}}) {
    launch("Word");
    finish_game();
    tap(control);
    EXPECT_EQ(scene(), target) << control;
  }
}

}  // namespace
}  // namespace vantrel::game_tests
