#pragma once

// The vote at the end of a round, as rules without a screen: the players still in, one
// elimination at a time, the last guess of a Vantrel voted out, the end of the round and the
// points it gives.
//
// The round ends when every Vantrel is out (the players win) or when the Vantrels still in are
// as many as the others (the Vantrels win). A Vantrel voted out guesses the word first; a right
// guess ends the round at once, won by the Vantrels.
//
// Points: each player still in when the last Vantrel is out gets 1; each Vantrel still in when
// the Vantrels win gets 2; a Vantrel voted out who guesses the word gets 1.

#include <vector>

namespace vantrel::game {

enum class VotePhase {
  Voting,  // the players choose whom to vote out
  LastGuess,  // the Vantrel just voted out guesses the word
  Over,  // the round has a winner
};

enum class RoundWinner { None, Players, Vantrels };

class VoteRound {
 public:
  // Players are numbered by their turns, 1 to `players` (at least one); `vantrels` are their turns.
  VoteRound(int players, const std::vector<int>& vantrels);

  // Ascending turns of the players still in.
  const std::vector<int>& players_in() const { return players_in_; }
  bool is_in(int player) const;
  bool is_vantrel(int player) const;
  int vantrels_in() const;
  int others_in() const { return static_cast<int>(players_in_.size()) - vantrels_in(); }

  VotePhase phase() const { return phase_; }
  RoundWinner winner() const { return winner_; }
  // The Vantrel voted out who guesses now (LastGuess), or who guessed right; 0 otherwise.
  int guesser() const { return guesser_; }
  bool won_by_guess() const { return won_by_guess_; }

  // While voting: the player leaves the round; returns whether they were a Vantrel (who then
  // guesses before the round goes on). A player not in, or a vote in another phase, is refused:
  // false, and nothing changes (check is_in and phase first).
  bool eliminate(int player);
  // While a Vantrel guesses: whether the guess was right.
  void last_guess(bool right);

  // The points of the round for turns 1 to N (index 0 is player 1); all 0 until it is over.
  std::vector<int> points() const;

 private:
  void settle();

  int players_;
  std::vector<int> vantrels_;
  std::vector<int> players_in_;
  VotePhase phase_ = VotePhase::Voting;
  RoundWinner winner_ = RoundWinner::None;
  int guesser_ = 0;
  bool won_by_guess_ = false;
};

}  // namespace vantrel::game
