/*
 * Runs the vote as a small state machine. eliminate takes a player out and either hands over to
 * last_guess, for a Vantrel, or lets settle decide whether the round is over. Once the phase is
 * Over, both calls change nothing and points gives the result.
 */
#include "game/vote_round.h"

#include <algorithm>

namespace vantrel::game {

// Turns out of range and repeats are dropped, so that vantrels_in counts each Vantrel once.
VoteRound::VoteRound(int players, const std::vector<int>& vantrels) : players_(std::max(players, 1)) {
  for (const int v : vantrels) {
    if (v >= 1 && v <= players_ && !is_vantrel(v)) vantrels_.push_back(v);
  }
  for (int p = 1; p <= players_; ++p) players_in_.push_back(p);
  // A round can be over from the start: with 2 players and 1 Vantrel, 1 >= 1 and the Vantrels win.
  settle();
}

bool VoteRound::is_in(int player) const { return std::binary_search(players_in_.begin(), players_in_.end(), player); }

bool VoteRound::is_vantrel(int player) const {
  return std::find(vantrels_.begin(), vantrels_.end(), player) != vantrels_.end();
}

int VoteRound::vantrels_in() const {
  return static_cast<int>(std::count_if(vantrels_.begin(), vantrels_.end(), [this](int v) { return is_in(v); }));
}

bool VoteRound::eliminate(int player) {
  if (phase_ != VotePhase::Voting || !is_in(player)) return false;
  // Erasing keeps the turns ascending, which the binary search in is_in needs.
  players_in_.erase(std::find(players_in_.begin(), players_in_.end(), player));
  if (is_vantrel(player)) {
    // settle waits until the guess is known, as a right one wins even for the last Vantrel.
    phase_ = VotePhase::LastGuess;
    guesser_ = player;
    return true;
  }
  settle();
  return false;
}

void VoteRound::last_guess(bool right) {
  if (phase_ != VotePhase::LastGuess) return;
  if (right) {
    won_by_guess_ = true;
    phase_ = VotePhase::Over;
    winner_ = RoundWinner::Vantrels;
    return;
  }
  // The phase goes back to Voting first because settle leaves it alone when the round goes on.
  guesser_ = 0;
  phase_ = VotePhase::Voting;
  settle();
}

void VoteRound::settle() {
  if (vantrels_in() == 0) {
    winner_ = RoundWinner::Players;
  } else if (vantrels_in() >= others_in()) {
    winner_ = RoundWinner::Vantrels;
  } else {
    return;
  }
  phase_ = VotePhase::Over;
}

std::vector<int> VoteRound::points() const {
  std::vector<int> points(static_cast<std::size_t>(players_), 0);
  if (phase_ != VotePhase::Over) return points;
  for (const int p : players_in_) {
    const bool vantrel = is_vantrel(p);
    if (winner_ == RoundWinner::Players && !vantrel) points[static_cast<std::size_t>(p - 1)] = 1;
    if (winner_ == RoundWinner::Vantrels && vantrel) points[static_cast<std::size_t>(p - 1)] = 2;
  }
  // The guesser is already out, so the loop gave them nothing. With 5 players, Vantrels 2 and 4,
  // and a right guess by 2, the points are 0, 1, 0, 2, 0.
  if (won_by_guess_) points[static_cast<std::size_t>(guesser_ - 1)] = 1;
  return points;
}

}  // namespace vantrel::game
