// The draws of a round besides the word: how many Vantrels a count of players allows, their
// turns (one Vantrel drawn exactly as the game always drew it), and who gives the first clue.

#include "game/round_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/settings.h"
#include "game_fixture.h"

namespace vantrel::game_tests {
namespace {

using game::SpeakingDirection;

// The rule is players divided by three, rounded down, then held between 1 and 3. Five players give
// 1, six give 2, and twelve would give 4 but stop at 3. Zero and negative counts still allow one,
// and the largest int checks that the sum does not overflow.
TEST(RoundDraws, OneVantrelForEveryThreePlayersFromOneToThree) {
  const std::pair<int, int> allowed[] = {{-5, 1},
                                         {0, 1},
                                         {1, 1},
                                         {2, 1},
                                         {3, 1},
                                         {5, 1},
                                         {6, 2},
                                         {8, 2},
                                         {9, 3},
                                         {11, 3},
                                         {12, 3},
                                         {20, 3},
                                         {std::numeric_limits<int>::max(), 3}};
  for (const auto& [players, vantrels] : allowed) EXPECT_EQ(game::allowed_vantrels(players), vantrels) << players;

  // The stored choice, within what the players allow; missing or out of range it is 1.
  struct Case {
    int stored, players, expected;
  };
  // Two different rules meet here. A choice from 1 to 3 that is too high for the players is
  // lowered to what they allow, so 3 with 7 players gives 2. A choice outside 1 to 3 is not
  // lowered but dropped, so 4 with 12 players gives 1, not 3.
  for (const Case c : {Case{0, 9, 1}, Case{1, 9, 1}, Case{2, 9, 2}, Case{3, 9, 3}, Case{3, 7, 2}, Case{3, 5, 1},
                       Case{2, 6, 2}, Case{4, 12, 1}, Case{-1, 12, 1}}) {
    engine::MemorySettings settings;
    settings.set_int(game::kVantrelCountKey, c.stored);
    EXPECT_EQ(game::vantrels_for(settings, c.players), c.expected) << c.stored << " of " << c.players;
  }
}

TEST(RoundDraws, OneVantrelIsTheSingleDrawOfTheTurn) {
  for (const int players : {1, 3, 5, 20, 1000000}) {
    // Both recorders start from the same seed, so the plain draw from b gives the number that the
    // function must have taken from a. With the check for exactly one recorded draw, this keeps
    // the random sequence unchanged for whatever is drawn after the turn.
    RecordingRandom a, b;
    a.source = b.source = engine::SeededRandom(static_cast<std::uint64_t>(players));
    const std::vector<int> turns = game::draw_vantrel_turns(a, players, 1);
    const int single = b.uniform_int(1, players);
    EXPECT_EQ(turns, std::vector<int>{single});
    ASSERT_EQ(a.draws.size(), 1u);
    EXPECT_EQ(a.draws[0].min, 1);
    EXPECT_EQ(a.draws[0].max, players);
  }
  // No player: the turn is 1, and nothing is drawn.
  RecordingRandom random;
  // Two Vantrels are asked for, yet the result holds the single turn 1. With no players the range
  // from 1 to 0 would be empty, so the function has to answer before it draws.
  EXPECT_EQ(game::draw_vantrel_turns(random, 0, 2), std::vector<int>{1});
  EXPECT_EQ(game::draw_vantrel_turns(random, -3, 1), std::vector<int>{1});
  EXPECT_TRUE(random.draws.empty());
}

TEST(RoundDraws, SeveralVantrelsHaveDifferentTurnsAndEveryTurnCanBeOne) {
  // In {3, 3} every turn is taken, and {2, 3} asks for more Vantrels than players, which gives two
  // turns. With the largest int and 200 seeds, a draw that listed every seat first would be far
  // too slow and large.
  for (const auto& [players, count] : {std::pair{6, 2}, {9, 3}, {3, 3}, {2, 3}, {std::numeric_limits<int>::max(), 3}}) {
    SCOPED_TRACE(std::to_string(count) + " of " + std::to_string(players));
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // A new recorder for each seed makes index k below count the draws of this call alone. For 6
      // players and 2 Vantrels the upper ends must be 6, then 5. Drawing again after a duplicate
      // would show up as an upper end that did not shrink.
      RecordingRandom random;
      random.source = engine::SeededRandom(seed);
      const std::vector<int> turns = game::draw_vantrel_turns(random, players, count);
      const std::size_t expected = static_cast<std::size_t>(std::min(players, count));
      ASSERT_EQ(turns.size(), expected);
      ASSERT_EQ(std::set<int>(turns.begin(), turns.end()).size(), expected) << "two Vantrels on one turn";
      for (const int t : turns) ASSERT_TRUE(t >= 1 && t <= players) << t;
      // Each draw is over the turns not taken yet.
      for (std::size_t k = 0; k < random.draws.size(); ++k)
        EXPECT_EQ(random.draws[k].max, players - static_cast<int>(k));
      seen.insert(turns.begin(), turns.end());
    }
    // Two hundred seeds can reach every turn of a small group but never all those of the largest
    // int, so coverage is checked for the small groups only.
    if (players <= 9) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(players)) << "every turn comes up";
    }
  }
}

TEST(RoundDraws, TheFirstSpeakerIsAnyPlayerStillInGoingEitherWay) {
  // Seats 3, 5 and 6 are missing on purpose. A draw over 1 to 7, or an answer that is a position
  // in the list rather than the seat found there, would sooner or later give a player who is not
  // in.
  const std::vector<int> in = {1, 2, 4, 7};
  std::set<int> starters;
  std::set<SpeakingDirection> directions;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    engine::SeededRandom random(seed);
    const game::FirstSpeaker first = game::choose_first_speaker(random, in);
    ASSERT_NE(std::find(in.begin(), in.end(), first.player), in.end()) << first.player;
    starters.insert(first.player);
    directions.insert(first.direction);
  }
  EXPECT_EQ(starters, std::set<int>(in.begin(), in.end())) << "no seat always starts";
  EXPECT_EQ(directions.size(), 2u);

  RecordingRandom random;
  // With nobody left in, the answer is player 0, which is no seat, and no random number is used
  // up.
  EXPECT_EQ(game::choose_first_speaker(random, {}).player, 0);
  EXPECT_TRUE(random.draws.empty());
}

TEST(RoundDraws, SpeakingOrderGoesRoundFromTheFirstSpeaker) {
  using D = SpeakingDirection;
  struct Case {
    int first;
    D direction;
    std::vector<int> in, order;
  };
  // The order steps through positions in the list, not seat numbers, so missing seats are skipped
  // and the ends join up. From 4 backwards in {2, 4, 6, 9} it goes to 2, wraps to 9 and ends at 6.
  const Case cases[] = {
      {3, D::Onwards, {1, 2, 3, 4, 5}, {3, 4, 5, 1, 2}},
      {3, D::Backwards, {1, 2, 3, 4, 5}, {3, 2, 1, 5, 4}},
      {1, D::Backwards, {1, 2, 3}, {1, 3, 2}},
      {5, D::Onwards, {1, 2, 5}, {5, 1, 2}},
      {4, D::Backwards, {2, 4, 6, 9}, {4, 2, 9, 6}},
      {7, D::Onwards, {7}, {7}},
      {3, D::Onwards, {1, 2}, {}},  // not in the round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::speaking_order({c.first, c.direction}, c.in), c.order) << c.first;
  }
}

}  // namespace
}  // namespace vantrel::game_tests
