// The end-of-game reveal and the discussion timer, on the real scenes: whole games of 3 to 20
// players revealed, the confirmation, and the timer's run, pause, reset, looks, bounds, alarm and
// memory.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "game/DiscussionTimer.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

struct Dealt {
  int vantrel = 0;  // the player whose card showed the icon
  std::string word;  // what every other card showed
  bool one_word = true;
};

// Flips and finishes every card of a game of `players`, as the players would, and stops at the
// end-of-game controls.
Dealt play_to_end(App& app, int players) {
  Dealt dealt;
  for (int player = 1; player <= players; ++player) {
    // Bounded, so a control that never appears costs 600 frames, about ten seconds, and cannot
    // hang the test. The failed tap then returns what was seen so far.
    for (int i = 0; i < 600 && !app.shown("button_flip_card"); ++i) app.frame();
    app.frames(20);
    if (!app.tap("button_flip_card")) return dealt;
    app.frames(60);
    if (app.shown("vantrel_icon")) {
      dealt.vantrel = dealt.vantrel == 0 ? player : -1;
    } else {
      const std::string word = app.text("texto_palabra");
      // Comparing each word with the one before is enough: if every neighbouring pair is equal,
      // all are. Once false, the flag stays false even if later cards agree again.
      if (!dealt.word.empty() && word != dealt.word) dealt.one_word = false;
      dealt.word = word;
    }
    if (!app.tap("button_left_card")) return dealt;
  }
  for (int i = 0; i < 600 && !app.shown("replay"); ++i) app.frame();
  app.frames(60);
  return dealt;
}

class EndOfGameTest : public ::testing::Test {
 protected:
  void start_game(int players) {
    app.settings().set_int(platform::kNumberPlayersKey, players);
    app.launch("Word");
  }
  App app;
};

TEST_F(EndOfGameTest, TheRevealNamesTheIconsPlayerAndTheWordOfEveryOtherCard) {
  for (int players : {3, 4, 7, 12, 20}) {
    SCOPED_TRACE(players);
    // A fixed seed for each player count makes a failing deal repeatable; 3 players, for example,
    // use seed 23757.
    app.random = engine::SeededRandom(static_cast<std::uint64_t>(players) * 7919);
    start_game(players);
    EXPECT_FALSE(app.shown("Reveal"));  // not before the end
    const Dealt dealt = play_to_end(app, players);
    ASSERT_GT(dealt.vantrel, 0);
    ASSERT_TRUE(dealt.one_word);
    ASSERT_TRUE(app.shown("Reveal"));
    EXPECT_FALSE(app.shown("reveal_player"));
    EXPECT_FALSE(app.shown("reveal_word"));

    ASSERT_TRUE(app.tap("Reveal"));
    EXPECT_TRUE(app.shown("RevealConfirm"));
    EXPECT_FALSE(app.shown("reveal_player"));  // asked first, shown only once confirmed
    ASSERT_TRUE(app.tap("RevealConfirm"));
    EXPECT_FALSE(app.shown("RevealConfirm"));
    EXPECT_TRUE(app.shown("reveal_player"));
    EXPECT_EQ(app.text("reveal_player"), "Player " + std::to_string(dealt.vantrel) + " was the Vantrel");
    EXPECT_EQ(app.text("reveal_word"), dealt.word);
  }
}

// Nothing on the screen contradicts the reveal: at the end the player label of the last turn
// gives way to the banner, and the reveal takes the place of the banner and the magnifying glass.
TEST_F(EndOfGameTest, TheRevealTakesThePlaceOfWhatAsksToFindTheVantrel) {
  start_game(3);
  EXPECT_TRUE(app.shown("number_player"));
  play_to_end(app, 3);
  EXPECT_FALSE(app.shown("number_player"));
  EXPECT_EQ(app.text("number_player"), "Player  3");  // its text stays as the game left it
  for (const char* shown :
       {"note", "glass", "Reveal", "replay_caption", "reset_caption", "home_caption", "Reveal_caption"}) {
    EXPECT_TRUE(app.shown(shown)) << shown;
  }
  EXPECT_EQ(app.text("replay_caption"), "Replay");
  EXPECT_EQ(app.audio.plays("reveal_sound"), 0);
  ASSERT_TRUE(app.tap("Reveal"));
  ASSERT_TRUE(app.tap("RevealConfirm"));
  EXPECT_EQ(app.audio.plays("reveal_sound"), 1);
  for (const char* gone : {"note", "glass", "Reveal", "number_player"}) EXPECT_FALSE(app.shown(gone)) << gone;
  for (const char* shown : {"reveal_panel", "reveal_picture", "reveal_player", "reveal_word", "replay", "Timer"}) {
    EXPECT_TRUE(app.shown(shown)) << shown;
  }
}

TEST_F(EndOfGameTest, CancelHidesTheQuestionAndTheQuestionTakesEveryOtherPress) {
  start_game(3);
  play_to_end(app, 3);
  ASSERT_TRUE(app.tap("Reveal"));
  // Each tap has to be accepted and still change nothing. Checking the scene and the question
  // after every press names the control that got through.
  for (const char* below : {"replay", "reset", "home", "Timer"}) {
    ASSERT_TRUE(app.tap(below));
    EXPECT_EQ(app.scene(), "Word") << below;
    EXPECT_TRUE(app.shown("RevealConfirm")) << below;
  }
  EXPECT_EQ(app.text("timer_text"), "3:00");  // the timer did not start under the question
  ASSERT_TRUE(app.tap("RevealCancel"));
  EXPECT_FALSE(app.shown("RevealConfirm"));
  EXPECT_FALSE(app.shown("reveal_player"));
  EXPECT_TRUE(app.shown("Reveal"));
}

TEST_F(EndOfGameTest, AReplayDealsAnewWithTheRevealHidden) {
  start_game(5);
  const Dealt first = play_to_end(app, 5);
  ASSERT_TRUE(app.tap("Reveal"));
  ASSERT_TRUE(app.tap("RevealConfirm"));
  ASSERT_TRUE(app.tap("replay"));
  EXPECT_EQ(app.scene(), "Word");
  EXPECT_FALSE(app.shown("reveal_player"));
  EXPECT_FALSE(app.shown("Reveal"));
  const Dealt second = play_to_end(app, 5);
  ASSERT_TRUE(app.tap("Reveal"));
  ASSERT_TRUE(app.tap("RevealConfirm"));
  EXPECT_EQ(app.text("reveal_player"), "Player " + std::to_string(second.vantrel) + " was the Vantrel");
  EXPECT_EQ(app.text("reveal_word"), second.word);
  // Word and player are joined so that a change in either one counts as a new deal: the same word
  // with another player still passes. Nothing reseeds the random source between the two games.
  EXPECT_NE(first.word + std::to_string(first.vantrel), second.word + std::to_string(second.vantrel));
}

TEST_F(EndOfGameTest, TheRevealSpeaksTheLanguageOfTheGame) {
  // The sentence is split around the number because its place depends on the language: player 2
  // gives "Spieler 2 war der Vantrel" in German, while the Russian text ends with the number.
  struct Case {
    DeviceLanguage language;
    std::string before, after;
  };
  for (const Case& c : {Case{DeviceLanguage::German, "Spieler ", " war der Vantrel"},
                        Case{DeviceLanguage::Russian, "Vantrel — игрок ", ""},
                        Case{DeviceLanguage::Chinese, "", " 號玩家是 Vantrel"}}) {
    // Set before the game starts, because the screen picks its language when it starts and keeps
    // it.
    app.device.language_value = c.language;
    start_game(3);
    const Dealt dealt = play_to_end(app, 3);
    ASSERT_TRUE(app.tap("Reveal"));
    ASSERT_TRUE(app.tap("RevealConfirm"));
    EXPECT_EQ(app.text("reveal_player"), c.before + std::to_string(dealt.vantrel) + c.after);
  }
}

TEST_F(EndOfGameTest, TheTimerCountsDownPausesResumesAndEndsWithALastingAlarm) {
  start_game(3);
  play_to_end(app, 3);
  EXPECT_EQ(app.text("timer_text"), "3:00");
  ASSERT_TRUE(app.tap("Timer"));
  app.frames(30);
  EXPECT_EQ(app.text("timer_text"), "3:00");  // whole seconds, counted up: 179.5 s left shows 3:00
  app.frames(31);
  EXPECT_EQ(app.text("timer_text"), "2:59");
  ASSERT_TRUE(app.tap("TimerMinus"));  // no change of length while it runs
  ASSERT_TRUE(app.tap("TimerPlus"));
  app.frames(60 * 9 - 2);
  EXPECT_EQ(app.text("timer_text"), "2:50");

  ASSERT_TRUE(app.tap("Timer"));  // pauses: the time stands
  app.frames(60 * 5);
  EXPECT_EQ(app.text("timer_text"), "2:50");
  ASSERT_TRUE(app.tap("Timer"));  // resumes where it stood
  app.frames(60 * 2);
  EXPECT_EQ(app.text("timer_text"), "2:48");
  ASSERT_TRUE(app.tap("TimerReset"));  // back to the chosen length, waiting
  EXPECT_EQ(app.text("timer_text"), "3:00");
  app.frames(120);
  EXPECT_EQ(app.text("timer_text"), "3:00");

  ASSERT_TRUE(app.tap("TimerMinus"));
  ASSERT_TRUE(app.tap("TimerMinus"));
  EXPECT_EQ(app.text("timer_text"), "2:00");
  ASSERT_TRUE(app.tap("Timer"));
  for (int s = 0; s < 119; ++s) app.frames(60);
  EXPECT_EQ(app.text("timer_text"), "0:01");
  EXPECT_EQ(app.audio.plays("timer_sound"), 0);
  EXPECT_TRUE(app.os.vibrations.empty());
  EXPECT_FALSE(app.shown("Timer_alarm"));
  app.frames(61);
  EXPECT_EQ(app.text("timer_text"), "Time's up!");
  EXPECT_EQ(app.audio.plays("timer_sound"), 1);
  EXPECT_EQ(app.os.vibrations, std::vector<int>{game::DiscussionTimer::kAlarmVibration});
  EXPECT_TRUE(app.shown("Timer_alarm"));
  app.frames(60 * 60);  // the alarm stays until a press, and sounds once
  EXPECT_EQ(app.text("timer_text"), "Time's up!");
  EXPECT_TRUE(app.shown("Timer_alarm"));
  EXPECT_EQ(app.audio.plays("timer_sound"), 1);
  EXPECT_EQ(app.os.vibrations.size(), 1u);
  ASSERT_TRUE(app.tap("Timer"));  // ends the alarm: the chosen length, waiting for a new round
  EXPECT_EQ(app.text("timer_text"), "2:00");
  EXPECT_FALSE(app.shown("Timer_alarm"));
  app.frames(120);
  EXPECT_EQ(app.text("timer_text"), "2:00");
}

// Each state has one look: running teal with the minus and plus switched off, the alarm coral;
// the minus and plus are off too where a press would do nothing (at the shortest and the longest
// length). Whatever the state, the reset leads back to the chosen length, waiting.
TEST_F(EndOfGameTest, EveryStateOfTheTimerHasItsLookAndTheResetEndsEachOne) {
  struct Step {
    const char* press;  // nullptr: only time passes
    float seconds;
    const char* shown;
    bool running, alarm, minus_off, plus_off;
  };
  const Step steps[] = {
      {nullptr, 0, "1:00", false, false, false, false},
      {"Timer", 1.5f, "0:59", true, false, true, true},
      {"Timer", 3, "0:59", false, false, false, false},  // paused
      {"TimerReset", 0, "1:00", false, false, false, false},
      {"TimerMinus", 0, "0:30", false, false, true, false},  // the shortest length
      {"Timer", 10.5f, "0:20", true, false, true, true},
      {"TimerReset", 0, "0:30", false, false, true, false},  // reset while it runs
      {"Timer", 31, "Time's up!", false, true, true, false},
      {"TimerReset", 0, "0:30", false, false, true, false},  // reset of the alarm
      {"Timer", 31, "Time's up!", false, true, true, false},
      {"TimerPlus", 0, "1:00", false, false, false, false},  // a new length ends the alarm too
      {"Timer", 2.5f, "0:58", true, false, true, true},
      {"Timer", 0, "0:58", false, false, false, false},
      {"TimerPlus", 0, "1:30", false, false, false, false},  // paused: the new length, waiting
  };
  start_game(3);
  play_to_end(app, 3);
  ASSERT_TRUE(app.tap("TimerMinus"));
  ASSERT_TRUE(app.tap("TimerMinus"));
  ASSERT_TRUE(app.tap("TimerMinus"));
  ASSERT_TRUE(app.tap("TimerMinus"));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(::testing::Message() << "step " << i << " " << (step.press ? step.press : "(time)"));
    if (step.press) {
      ASSERT_TRUE(app.tap(step.press));
    }
    app.frames(static_cast<int>(step.seconds * 60));
    EXPECT_EQ(app.text("timer_text"), step.shown);
    EXPECT_EQ(app.shown("Timer_running"), step.running);
    EXPECT_EQ(app.shown("Timer_alarm"), step.alarm);
    EXPECT_EQ(app.shown("TimerMinus_off"), step.minus_off);
    EXPECT_EQ(app.shown("TimerPlus_off"), step.plus_off);
  }
}

TEST_F(EndOfGameTest, WhileTheTimerRunsItsLengthCannotBeChanged) {
  start_game(3);
  play_to_end(app, 3);
  ASSERT_TRUE(app.tap("Timer"));
  app.frames(61);
  ASSERT_EQ(app.text("timer_text"), "2:59");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.tap("TimerMinus"));
  EXPECT_EQ(app.text("timer_text"), "2:59");  // the countdown goes on as it was
  app.frames(60);
  EXPECT_EQ(app.text("timer_text"), "2:58");
  ASSERT_TRUE(app.tap("TimerPlus"));
  ASSERT_TRUE(app.tap("TimerReset"));  // back to the length it had
  EXPECT_EQ(app.text("timer_text"), "3:00");
  ASSERT_TRUE(app.tap("TimerPlus"));  // not running, it changes
  EXPECT_EQ(app.text("timer_text"), "3:30");
  app.restart("Word");
  EXPECT_EQ(app.text("timer_text"), "3:30");
}

// A window that nothing else wakes sleeps until the soonest deadline of the screen: the running
// timer's own is the moment its clock shows the next second, never its end, so that it shows
// every second (it wakes a little late, as a window does, never early).
TEST_F(EndOfGameTest, ARunningTimerIsDueWhenItsClockShowsTheNextSecond) {
  start_game(3);
  play_to_end(app, 3);
  engine::GameObject* holder = app.find("DiscussionTimer");
  ASSERT_NE(holder, nullptr);
  auto* timer = holder->find_component<game::DiscussionTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(std::isinf(timer->frame_step_due_in()));  // waiting: only a press changes it
  ASSERT_TRUE(app.tap("Timer"));
  std::vector<std::string> shown{app.text("timer_text")};
  for (int second = 0; second < 5; ++second) {
    const double due = timer->frame_step_due_in();
    ASSERT_GT(due, 0);
    ASSERT_LE(due, 1.0);
    EXPECT_LE(app.engine().idle_time(), due);  // the engine keeps the timer's deadline
    app.frame(static_cast<float>(due + 0.001));
    shown.push_back(app.text("timer_text"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3:00", "2:59", "2:58", "2:57", "2:56", "2:55"}));
}

TEST_F(EndOfGameTest, TheLengthStaysWithinItsBoundsAndIsRemembered) {
  const std::string path = ::testing::TempDir() + "/end_of_game_timer_settings";
  // A file left by an earlier run would replace the default length with a stored one.
  std::filesystem::remove(path);
  app.use_settings_file(path);
  start_game(3);
  play_to_end(app, 3);
  // More presses than needed, to run into the bound: 3:00 to 10:00 takes 14 steps of 30 s, and
  // 10:00 down to 0:30 takes 19.
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(app.tap("TimerPlus"));
  EXPECT_EQ(app.text("timer_text"), "10:00");
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(app.tap("TimerMinus"));
  EXPECT_EQ(app.text("timer_text"), "0:30");
  // One step up gives 1:00, which is neither the default nor a bound, so reading it after the
  // restart shows that it came from the file.
  ASSERT_TRUE(app.tap("TimerPlus"));
  app.restart("Word");
  EXPECT_EQ(app.text("timer_text"), "1:00");
  std::filesystem::remove(path);
}

TEST_F(EndOfGameTest, ADamagedStoredLengthMeansTheDefault) {
  for (int stored : {-30, 15, 45, 630, 100000}) {
    SCOPED_TRACE(stored);
    app.settings().set_int(platform::kTimerSecondsKey, stored);
    app.log.lines.clear();
    start_game(3);
    EXPECT_EQ(app.text("timer_text"), "3:00");
    EXPECT_EQ(app.log.count_prefix("timer_seconds: "), 1);
  }
}

TEST_F(EndOfGameTest, LeavingTheScreenStopsTheTimer) {
  for (const char* control : {"replay", "reset", "home"}) {
    SCOPED_TRACE(control);
    start_game(3);
    play_to_end(app, 3);
    ASSERT_TRUE(app.tap("TimerMinus"));
    // Five steps lead from 3:00 to 0:30, so with the tap above there is one to spare. Later rounds
    // may already start at the minimum, so these results are not checked.
    for (int i = 0; i < 5; ++i) app.tap("TimerMinus");
    ASSERT_TRUE(app.tap("Timer"));
    app.frames(60);
    ASSERT_TRUE(app.tap(control));
    app.audio.events.clear();
    // 40 s is longer than the roughly 29 s the timer had left, so one that kept running would
    // sound in this stretch.
    app.frames(60 * 40);
    EXPECT_EQ(app.audio.plays("timer_sound"), 0);
    if (app.scene() == "Word") {
      EXPECT_EQ(app.text("timer_text"), "0:30");
    }
  }
}

}  // namespace
}  // namespace vantrel::testing
