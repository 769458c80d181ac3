#pragma once

// The vote at the end of a game, on an overlay of the game screen: the players still in, one
// button each; a choice asks first, then says whether that player was a Vantrel. A Vantrel voted
// out gets a last guess among six words; a right guess wins the round for the Vantrels. When the
// round is over its points are added to the scores, once. The rules are VoteRound's; this shows
// them. Closing the overlay keeps the round, so that the vote can go on after a discussion.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/Off_word.h"
#include "game/last_guess.h"
#include "game/seat_names.h"
#include "game/vote_round.h"
#include "platform/component.h"

namespace vantrel::game {

class VantrelVote final : public platform::Component {
 public:
  // The most players a vote lists: the most the player-count screen and the names allow. A game
  // of more (a stored count) or of fewer than three offers no vote.
  static constexpr int kMostVoters = 20;
  static constexpr int kFewestVoters = 3;

  const Off_word* game = nullptr;
  platform::Object* vote_button = nullptr;  // the Vote control of the end of the game
  // What, when shown, covers the Vote control (the reveal, which ends the guessing anyway): the
  // control hides meanwhile, so that no press meant for it lands on the control below.
  const platform::Object* covered_by = nullptr;
  platform::Object* vote_panel = nullptr;  // the overlay, over everything else
  platform::Label* vote_title = nullptr;
  platform::Label* vote_result = nullptr;  // whether the player voted out was a Vantrel
  platform::Label* guess_result = nullptr;  // whether the last guess was right
  platform::Label* round_result = nullptr;  // who won, once the round is over
  platform::Label* round_points = nullptr;  // that the points went to the scores
  std::array<platform::Object*, kMostVoters> vote_for{};  // VoteFor_N, N the card's number
  std::array<platform::Label*, kMostVoters> vote_for_text{};
  std::array<platform::Object*, kGuessOptionCount> guess_option{};
  std::array<platform::Label*, kGuessOptionCount> guess_option_text{};
  platform::Object* vote_confirm = nullptr;  // the question with its two answers
  platform::Label* vote_question = nullptr;
  platform::Label* confirm_caption = nullptr;
  platform::Label* cancel_caption = nullptr;
  // Places VoteFor_N (0-based `button`) at place `slot` of a list of `count` shown buttons.
  std::function<void(std::size_t button, std::size_t slot, std::size_t count)> place_vote_button;

  // Runs when the end of the game shows the Vote control.
  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override { return kOnInputOnly; }
  void Vote();
  void VoteFor(int player);
  void VoteConfirm();
  void VoteCancel();
  void Guess(std::size_t option);  // 0-based: guess_option_1 is 0
  void VoteClose();

  // The round, once the vote was opened.
  const VoteRound* round() const { return round_ ? &*round_ : nullptr; }
  const GuessOptions& options() const { return options_; }
  // Whether the round's points went to the scores.
  bool scored() const { return scored_; }

 private:
  int players() const;
  void show();
  void show_voting();
  void show_guess();
  void finish();

  std::optional<VoteRound> round_;
  GuessOptions options_;
  int pending_ = 0;  // the player asked about
  bool scored_ = false;
  bool offered_ = false;  // the game's size allows a vote
  std::size_t row_ = 0;
  SeatNames seats_;
};

}  // namespace vantrel::game
