#pragma once

// Follows the vote at the end of a game, by the README's rules worked out here on their own from
// what the cards showed: whoever is voted out was a Vantrel exactly when their card showed the
// icon; a Vantrel voted out guesses among six different words, exactly one of them the word
// dealt, from the own words when they were dealt and hold six, else from the language's list; a
// guess is right exactly when the option pressed is the word; the round ends when every Vantrel
// is out or the Vantrels are as many as the others; and its points, added to the stored scores,
// are the rules' (1 to each player still in when the last Vantrel is out, 2 to each Vantrel still
// in when the Vantrels win, 1 to a Vantrel who guessed right), by name or by seat as dealt.
// Nothing else changes the stored scores but the reset on the scores screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "monkey/game_watch.h"
#include "monkey/screen_checks.h"

namespace vantrel::monkey {

class VoteWatch {
 public:
  // A new game screen: no vote yet.
  void begin();
  // After an event, with the lines it printed and the buttons it pressed, and the stored
  // settings before and after it. Returns a violation, or an empty text.
  std::string settle(engine::Engine& engine, GameWatch& game, const std::vector<std::string>& lines,
                     const std::vector<std::string>& pressed, const StoredSettings& before,
                     const StoredSettings& after);

 private:
  enum class Phase { Voting, Guess, Over };
  std::string eliminated(int player, bool said_vantrel);
  std::string guessed(GameWatch& game, const std::vector<std::string>& pressed, bool said_right);
  std::string check_options(engine::Engine& engine, const GameWatch& game);
  std::string check_screen(engine::Engine& engine, const GameWatch& game) const;
  std::string check_points(const GameWatch& game, const StoredSettings& before, const StoredSettings& after) const;
  // On the scores screen: every line shows the stored points of its name or seat.
  std::string check_scores_screen(engine::Engine& engine, const StoredSettings& stored) const;
  void settle_round();
  int vantrels_in() const;

  bool started_ = false;
  std::vector<int> in_;  // the players still in, ascending
  std::vector<int> vantrels_;  // from the cards
  Phase phase_ = Phase::Voting;
  int guesser_ = 0;
  bool guessed_right_ = false;
  bool players_won_ = false;
  bool scored_ = false;
  std::vector<std::string> options_;  // of the guess now open
};

}  // namespace vantrel::monkey
