// The vote as rules: eliminations one at a time, the last guess of a Vantrel voted out, the end of
// the round and its points, as rows of moves and what they lead to.

#include "game/vote_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::game_tests {
namespace {

using game::RoundWinner;
using game::VotePhase;
using game::VoteRound;

// A move: vote out a player (> 0), or the guesser's last guess (0 wrong, -1 right).
constexpr int kWrong = 0;
constexpr int kRight = -1;

struct Case {
  const char* what;
  int players;
  std::vector<int> vantrels;
  std::vector<int> moves;
  RoundWinner winner;
  std::vector<int> points;  // turns 1 to N
};

TEST(VoteRound, RoundsFromTheFirstVoteToTheirPoints) {
  using W = RoundWinner;
  const Case cases[] = {
      {"the Vantrel voted out first and guessing wrong", 5, {3}, {3, kWrong}, W::Players, {1, 1, 0, 1, 1}},
      {"the Vantrel voted out first and guessing right", 5, {3}, {3, kRight}, W::Vantrels, {0, 0, 1, 0, 0}},
      {"two innocents out: one against one", 4, {2}, {1, 3}, W::Vantrels, {0, 2, 0, 0}},
      {"an innocent out, then the Vantrel", 5, {5}, {1, 5, kWrong}, W::Players, {0, 1, 1, 1, 0}},
      {"two Vantrels, both caught", 7, {2, 6}, {2, kWrong, 6, kWrong}, W::Players, {1, 0, 1, 1, 1, 0, 1}},
      {"two Vantrels, the second guesses right",
       7,
       {2, 6},
       {2, kWrong, 1, 6, kRight},
       W::Vantrels,
       {0, 0, 0, 0, 0, 1, 0}},
      {"two Vantrels, the first guesses right: the other wins too",
       7,
       {2, 6},
       {2, kRight},
       W::Vantrels,
       {0, 1, 0, 0, 0, 2, 0}},
      {"two Vantrels reach as many as the others", 6, {1, 2}, {3, 4}, W::Vantrels, {2, 2, 0, 0, 0, 0}},
      {"three Vantrels, one caught, then parity",
       9,
       {3, 5, 9},
       {5, kWrong, 1, 2, 4, 6},
       W::Vantrels,
       {0, 0, 2, 0, 0, 0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoteRound round(c.players, c.vantrels);
    for (const int move : c.moves) {
      ASSERT_NE(round.phase(), VotePhase::Over) << "over before move " << move;
      if (move > 0) {
        ASSERT_EQ(round.phase(), VotePhase::Voting);
        ASSERT_TRUE(round.is_in(move));
        const bool vantrel = round.eliminate(move);
        EXPECT_EQ(vantrel, round.is_vantrel(move));
        EXPECT_FALSE(round.is_in(move)) << "an eliminated player leaves the list";
        if (vantrel) {
          EXPECT_EQ(round.phase(), VotePhase::LastGuess);
          EXPECT_EQ(round.guesser(), move);
        }
      } else {
        ASSERT_EQ(round.phase(), VotePhase::LastGuess);
        round.last_guess(move == kRight);
      }
    }
    EXPECT_EQ(round.phase(), VotePhase::Over);
    EXPECT_EQ(round.winner(), c.winner);
    EXPECT_EQ(round.points(), c.points);
  }
}

TEST(VoteRound, RefusedMovesChangeNothing) {
  VoteRound round(6, {2, 5});
  EXPECT_EQ(round.players_in(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(round.vantrels_in(), 2);
  EXPECT_EQ(round.others_in(), 4);
  EXPECT_EQ(round.points(), std::vector<int>(6, 0)) << "no points before the end";
  EXPECT_FALSE(round.eliminate(0));
  EXPECT_FALSE(round.eliminate(7));
  round.last_guess(true);  // nobody guesses while voting
  EXPECT_EQ(round.phase(), VotePhase::Voting);
  EXPECT_FALSE(round.eliminate(1));
  EXPECT_FALSE(round.eliminate(1)) << "already out";
  EXPECT_EQ(round.players_in(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(round.eliminate(5));
  EXPECT_FALSE(round.eliminate(3)) << "no vote while the Vantrel guesses";
  EXPECT_TRUE(round.is_in(3));
  round.last_guess(false);
  EXPECT_EQ(round.phase(), VotePhase::Voting);
  EXPECT_EQ(round.guesser(), 0);
  EXPECT_FALSE(round.won_by_guess());
}

TEST(VoteRound, RoundsThatAreOverBeforeAnyVote) {
  // As many Vantrels as others from the start (a game of one or two), or no Vantrel at all.
  const VoteRound two(2, {1});
  EXPECT_EQ(two.phase(), VotePhase::Over);
  EXPECT_EQ(two.winner(), RoundWinner::Vantrels);
  EXPECT_EQ(two.points(), (std::vector<int>{2, 0}));
  const VoteRound none(4, {});
  EXPECT_EQ(none.winner(), RoundWinner::Players);
  // Turns outside the game and repeated turns count once or not at all.
  const VoteRound odd(5, {0, 3, 3, 9});
  EXPECT_EQ(odd.vantrels_in(), 1);
  EXPECT_EQ(odd.phase(), VotePhase::Voting);
}

}  // namespace
}  // namespace vantrel::game_tests
