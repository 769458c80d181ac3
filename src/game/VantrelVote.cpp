/*
 * Drives one VoteRound from the presses on the overlay and redraws from the phase that results.
 * Vote opens the round, VoteFor and VoteConfirm put a player out, and Guess settles a last guess;
 * a press that doesn't fit the phase is dropped. pending_ carries the player from the question to
 * its answer, with 0 for nobody. Once the phase is Over, finish() adds the points to the stored
 * scores.
 */
#include "game/VantrelVote.h"

#include <utility>

#include "game/scoreboard.h"
#include "i18n/text_catalogue.h"
#include "platform/debug_log.h"

namespace vantrel::game {
using i18n::TextId;

// Every card dealt is a player of the vote.
int VantrelVote::players() const { return game ? game->finish : 0; }

void VantrelVote::start() {
  row_ = text_row(services().device);
  confirm_caption->set_text(i18n::text(TextId::VoteConfirmCaption, row_));
  cancel_caption->set_text(i18n::text(TextId::RevealCancel, row_));
  vote_panel->set_active(false);
  vote_confirm->set_active(false);
  if (game) seats_ = SeatNames(game->named_players, row_);
  const int n = players();
  // Without a game players() is 0, which also rules the vote out.
  offered_ = n >= kFewestVoters && n <= kMostVoters;
  // Sets the button's first look at once, without waiting for an update.
  update(0);
}

void VantrelVote::update(float) {
  // With no covered_by the button depends on offered_ alone.
  if (vote_button) vote_button->set_active(offered_ && !(covered_by && covered_by->shown()));
}

void VantrelVote::Vote() {
  const int n = players();
  if (!game || !offered_) return;
  // Only the first opening makes a round and clears the old messages; later ones show the same
  // round as it was left.
  if (!round_) {
    std::vector<int> vantrels = game->vantrel_turns;
    if (vantrels.size() <= 1) vantrels = {static_cast<int>(game->Random_vantrel)};
    round_.emplace(n, vantrels);
    vote_result->set_text("");
    guess_result->set_text("");
  }
  vote_panel->set_active(true);
  show();
  // Reopening a finished round comes through here again, and scored_ keeps its points from being
  // added twice.
  if (round_->phase() == VotePhase::Over) finish();
}

void VantrelVote::VoteFor(int player) {
  if (!round_ || round_->phase() != VotePhase::Voting || !round_->is_in(player)) return;
  pending_ = player;
  vote_question->set_text(fill_in(i18n::text(TextId::VoteQuestion, row_), {{"{name}", seats_(player)}}));
  vote_confirm->set_active(true);
}

void VantrelVote::VoteCancel() {
  pending_ = 0;
  vote_confirm->set_active(false);
}

void VantrelVote::VoteConfirm() {
  vote_confirm->set_active(false);
  // Clears the choice as it is read, so that a second confirmation can't act on it.
  const int player = std::exchange(pending_, 0);
  if (!round_ || round_->phase() != VotePhase::Voting || !round_->is_in(player)) return;
  // This can change the phase, so the checks below read it afresh.
  const bool vantrel = round_->eliminate(player);
  services().log.log("vote out: " + platform::format_number(player) + (vantrel ? " Vantrel" : " not a Vantrel"));
  vote_result->set_text(fill_in(i18n::text(vantrel ? TextId::VoteWasVantrel : TextId::VoteNotVantrel, row_),
                                {{"{name}", seats_(player)}}));
  guess_result->set_text("");
  if (round_->phase() == VotePhase::LastGuess) {
    // Drawn once, on entering the guess: show() only reads the options, so closing and reopening
    // the overlay keeps the same words in the same order.
    options_ = last_guess_options(services().random, *game->words, game->Random_Number, *game->language_list);
  }
  show();
  if (round_->phase() == VotePhase::Over) finish();
}

void VantrelVote::Guess(std::size_t option) {
  if (!round_ || round_->phase() != VotePhase::LastGuess || option >= options_.words.size()) return;
  const bool right = option == options_.secret;
  // Must come before the message is chosen, since a wrong guess has one text when it ends the
  // round and another when the vote goes on.
  round_->last_guess(right);
  services().log.log(std::string("last guess: ") + (right ? "right" : "wrong"));
  const std::string& word = options_.words[options_.secret];
  const TextId said = right                                ? TextId::GuessRight
                      : round_->phase() == VotePhase::Over ? TextId::GuessWrongWord
                                                           : TextId::GuessWrong;
  guess_result->set_text(fill_in(i18n::text(said, row_), {{"{word}", word}}));
  show();
  if (round_->phase() == VotePhase::Over) finish();
}

void VantrelVote::VoteClose() {
  pending_ = 0;
  vote_confirm->set_active(false);
  vote_panel->set_active(false);
}

// Needs a round: the callers make or check one first.
void VantrelVote::show() {
  const VotePhase phase = round_->phase();
  switch (phase) {
    case VotePhase::Voting: vote_title->set_text(i18n::text(TextId::VoteTitle, row_)); break;
    case VotePhase::LastGuess:
      vote_title->set_text(fill_in(i18n::text(TextId::GuessTitle, row_), {{"{name}", seats_(round_->guesser())}}));
      break;
    case VotePhase::Over: vote_title->set_text(""); break;
  }
  show_voting();
  show_guess();
  if (phase != VotePhase::Over) {
    // Cleared only while the round goes on; once it is over, the points label belongs to finish().
    round_result->set_text("");
    round_points->set_text("");
    return;
  }
  const bool several = game->vantrel_turns.size() > 1;
  const TextId winner = round_->winner() == RoundWinner::Players ? TextId::PlayersWin
                        : several                                ? TextId::VantrelsWin
                                                                 : TextId::VantrelWins;
  round_result->set_text(i18n::text(winner, row_));
}

// The players still in, in card order, without gaps.
void VantrelVote::show_voting() {
  const bool voting = round_->phase() == VotePhase::Voting;
  const std::size_t count = voting ? round_->players_in().size() : 0;
  // Counts the shown buttons only: with player 2 of 4 out, player 3's button (i = 2) goes to slot
  // 1 of 3.
  std::size_t slot = 0;
  for (std::size_t i = 0; i < vote_for.size(); ++i) {
    const int player = static_cast<int>(i) + 1;
    const bool in = voting && round_->is_in(player);
    vote_for[i]->set_active(in);
    if (!in) continue;
    vote_for_text[i]->set_text(seats_(player));
    if (place_vote_button) place_vote_button(i, slot, count);
    ++slot;
  }
}

void VantrelVote::show_guess() {
  const bool guessing = round_->phase() == VotePhase::LastGuess;
  for (std::size_t i = 0; i < guess_option.size(); ++i) {
    // Outside the last guess this hides every option, and with fewer words than buttons the spare
    // ones stay hidden.
    const bool used = guessing && i < options_.words.size();
    guess_option[i]->set_active(used);
    if (used) guess_option_text[i]->set_text(options_.words[i]);
  }
}

// Once per round: its points go to the scores, by name or by seat as the game was dealt.
void VantrelVote::finish() {
  if (scored_) return;
  // Set before storing, so a failed store is reported and not tried again.
  scored_ = true;
  platform::Services& s = services();
  // Loaded afresh, so that the round is added to the points already stored.
  Scoreboard board = Scoreboard::load(s.settings, s.log);
  board.add_round(round_->points(), game->named_players);
  const bool saved = board.store(s.settings);
  s.log.log(std::string("round won by the ") + (round_->winner() == RoundWinner::Players ? "players" : "Vantrels"));
  round_points->set_text(i18n::text(saved ? TextId::PointsAdded : TextId::ScoresNotSaved, row_));
}

}  // namespace vantrel::game
