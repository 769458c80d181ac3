// The card cycle of the game screen on the real scene: the entry delay, the card timer with its
// two thresholds, the cards dealt, the one Vantrel card, the sounds, and the end of the game.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/My_Slider.h"
#include "game_fixture.h"

namespace vantrel::game_tests {
namespace {

struct CardSeen {
  std::string label;  // the player label while the card is dealt
  bool hidden_before = false;  // the word could not be read before the flip
  bool icon = false;  // the Vantrel icon showed instead of the word
  bool word_drawn = false;  // the word label was shown and drawn
  std::string word;  // the word label's text after the flip
  bool hidden_after = false;  // the word could not be read once the card was turned back
};

class CardCycle : public GameTest {
 protected:
  void start_game_of(float players) {
    game::My_Slider::players = players;
    game::My_Slider::entrado = 1;
    launch("Word");
  }

  bool word_readable() { return shown("texto_palabra") && object("texto_palabra").label_widget()->drawing_enabled(); }

  // Deals every card until the end-of-game controls appear.
  std::vector<CardSeen> deal_game() {
    std::vector<CardSeen> seen;
    frame(2.0f);
    for (int k = 0; k < 40 && !shown("replay"); ++k) {
      CardSeen card;
      card.label = text("number_player");
      card.hidden_before = !word_readable() && !shown("vantrel_icon");
      flip_card();
      card.icon = shown("vantrel_icon");
      card.word_drawn = word_readable();
      card.word = text("texto_palabra");
      pass_card();
      card.hidden_after = !word_readable() && !shown("vantrel_icon");
      seen.push_back(card);
      frame(4.0f);
      frame(0.125f);
    }
    return seen;
  }
};

TEST_F(CardCycle, FlipControlShowsOnTheFirstFrameThatPassesTheEntryDelay) {
  struct Case {
    std::vector<float> frames;
    std::size_t first_shown;  // index of the frame after which the control shows
  };
  const Case cases[] = {
      {{1.8f, 0.001f}, 1},  // exactly 1.8 s is not past the delay
      {{1.0f, 0.75f, 0.0625f}, 2},
      {{0.5f, 0.5f, 0.5f, 0.25f, 0.5f}, 4},
      {{3.0f}, 0},
  };
  for (const Case& c : cases) {
    launch("Word");
    EXPECT_FALSE(shown("button_flip_card")) << "start-up hides the flip control";
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      frame(c.frames[i]);
      EXPECT_EQ(shown("button_flip_card"), i >= c.first_shown) << "after frame " << i << " of case " << c.first_shown;
    }
  }
  // Once shown, the entry timer stops and the delay does not come back for the later cards.
  const float entry = game().time_animation_card_START;
  tap("button_flip_card");
  frames(10, 1.0f);
  EXPECT_EQ(game().time_animation_card_START, entry);
  EXPECT_FALSE(shown("button_flip_card")) << "only the re-arm brings the control back";
}

TEST_F(CardCycle, CardTimerAdvancesOncePastAnnounceDelayAndRearmsPastFourSeconds) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // after the card was turned back
    int advance_at;  // index of the frame that announces player 2
    int rearm_at;  // index of the frame that brings the flip control back, -1 never
  };
  const Case cases[] = {
      {"exactly 2.6 s does not announce", {2.6f, 0.001f}, 1, -1},
      {"exactly 4.0 s does not re-arm", {2.5f, 0.125f, 1.375f, 0.0625f}, 1, 3},
      {"a long first frame announces, 4.0 s then waits", {4.0f, 0.0625f}, 0, 1},
      {"one frame from below 2.6 to above 4.0 does both", {2.5f, 2.0f}, 1, 1},
      {"small frames announce once", std::vector<float>(30, 0.125f), 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio.events.clear();
    launch("Word");
    frame(2.0f);
    flip_card();
    pass_card();
    EXPECT_EQ(game().time_animation_card, 0.0f) << "the card timer starts with the frame after the card is passed";
    int advanced_at = -1, rearmed_at = -1;
    for (int i = 0; i < static_cast<int>(c.frames.size()); ++i) {
      frame(c.frames[static_cast<std::size_t>(i)]);
      if (advanced_at < 0 && game().finish == 1) advanced_at = i;
      if (rearmed_at < 0 && shown("button_flip_card")) rearmed_at = i;
      ASSERT_LE(game().finish, 1) << "a second advance for the same card at frame " << i;
    }
    EXPECT_EQ(advanced_at, c.advance_at);
    EXPECT_EQ(rearmed_at, c.rearm_at);
    EXPECT_EQ(text("number_player"), "Player  2");
    EXPECT_EQ(game().count, 2);
    EXPECT_EQ(game().count_players, 2);
    EXPECT_EQ(audio.plays("next_sound"), 2) << "player 1 at start-up, player 2 at the advance";
    EXPECT_EQ(shown("button_left_card"), c.rearm_at < 0) << "the finishing control goes with the re-arm";
    EXPECT_EQ(game().time_animation_the_end, c.rearm_at < 0 ? 1 : 0);
  }
}

TEST_F(CardCycle, NPlayersGetNCardsAndExactlyOneVantrelCardAtTheTurn) {
  for (const auto& [players, seed] : {std::tuple{3, 1u}, {4, 7u}, {5, 11u}, {7, 3u}, {7, 42u}, {12, 5u}}) {
    SCOPED_TRACE("players " + std::to_string(players) + " seed " + std::to_string(seed));
    random.source = engine::SeededRandom(seed);
    random.draws.clear();
    audio.events.clear();
    start_game_of(static_cast<float>(players));
    ASSERT_EQ(random.draws.size(), 2u);
    EXPECT_EQ(random.draws[1].min, 1);
    EXPECT_EQ(random.draws[1].max, players);
    const int turn = static_cast<int>(game().Random_vantrel);
    EXPECT_EQ(game().Random_vantrel, static_cast<float>(random.draws[1].result));
    const std::string secret = text("texto_palabra");

    const std::vector<CardSeen> cards = deal_game();
    ASSERT_EQ(static_cast<int>(cards.size()), players);
    for (int k = 1; k <= players; ++k) {
      const CardSeen& card = cards[static_cast<std::size_t>(k - 1)];
      SCOPED_TRACE("card " + std::to_string(k));
      EXPECT_EQ(card.label, "Player  " + std::to_string(k));
      EXPECT_TRUE(card.hidden_before) << "the word is readable before the flip";
      EXPECT_TRUE(card.hidden_after) << "the word stays readable after the card is turned back";
      EXPECT_EQ(card.icon, k == turn);
      EXPECT_EQ(card.word_drawn, k != turn) << "the word is drawn on every card but the Vantrel's";
      EXPECT_EQ(card.word, secret) << "the Vantrel's card leaves the label's text as it was";
    }
    EXPECT_EQ(audio.plays("next_sound"), players);
    EXPECT_EQ(audio.plays("flip_sound"), players);
    EXPECT_EQ(audio.plays("lock_sound"), 1);
  }
}

TEST_F(CardCycle, OneOrZeroPlayersDealOnlyTheVantrelCard) {
  for (const float players : {1.0f, 0.0f}) {
    SCOPED_TRACE(players);
    audio.events.clear();
    random.draws.clear();
    start_game_of(players);
    EXPECT_EQ(game().total_players, players);
    EXPECT_EQ(game().Random_vantrel, 1.0f);
    if (players == 0) {
      EXPECT_EQ(random.draws.size(), 1u) << "no turn is drawn from an empty range";
    }
    const std::vector<CardSeen> cards = deal_game();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_TRUE(cards[0].icon);
    EXPECT_FALSE(cards[0].word_drawn);
    EXPECT_EQ(audio.plays("next_sound"), 1) << "player 1 is announced; the advance ends the game";
    EXPECT_EQ(audio.plays("lock_sound"), 1);
    EXPECT_TRUE(shown("replay"));
  }
}

TEST_F(CardCycle, EndOfGameShowsTheControlsHidesTheCardAndThenNothingChanges) {
  start_game_of(3);
  deal_game();
  for (const char* name : {"replay", "glass", "note", "reset", "home"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"black_background", "card", "button_left_card", "button_flip_card", "vantrel_icon"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  EXPECT_TRUE(object("reset").animation_widget()->enabled());
  EXPECT_TRUE(object("home").animation_widget()->enabled());
  EXPECT_EQ(game().time_animation_the_end, 0);
  EXPECT_EQ(game().time_animation_card, 0.0f);
  EXPECT_EQ(game().count, 3);
  EXPECT_EQ(game().count_players, 4);
  EXPECT_EQ(game().finish, 3);

  // Everything a player could see or hear, before and after a long idle time.
  auto snapshot = [this] {
    std::vector<std::tuple<std::string, bool, std::string, bool>> state;
    engine().for_each_object([&](engine::GameObject& o) {
      const engine::LabelWidget* label = o.label_widget();
      state.emplace_back(o.name(), o.shown(), label ? label->text() : "", label && label->drawing_enabled());
    });
    return std::tuple{state, audio.events.size(), log.lines.size(), game().count, game().finish};
  };
  const auto before = snapshot();
  for (const float dt : {1.0f / 60, 0.5f, 3.0f, 10.0f, 1.0f / 30}) frames(20, dt);
  EXPECT_TRUE(before == snapshot()) << "the finished game screen changed by itself";
  tap("home");
  EXPECT_EQ(scene(), "Main");
}

TEST_F(CardCycle, TheCardFlipsWhereverItIsTouched) {
  // The middle of the card, and the flip sign drawn on it.
  launch("Word");
  const engine::Rect hint = object("button_flip_card").children().front()->rect();
  for (const auto& [x, y] : {std::pair{540.0f, 920.0f}, {hint.center_x(), hint.center_y()}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    launch("Word");
    frame(2.0f);
    touch(x, y);
    EXPECT_FALSE(shown("button_flip_card")) << "the touch did not flip the card";
    EXPECT_EQ(object("card").animation_widget()->current_clip(), "flip");
  }
}

}  // namespace
}  // namespace vantrel::game_tests
