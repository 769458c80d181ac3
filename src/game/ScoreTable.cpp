/*
 * Loads the stored points and the names in play once at the start, then turns them into lines of
 * text whenever show() runs. A reset takes two presses: the first only raises the question, and
 * the confirmation clears the board, stores it and draws the lines again. The outcome of that
 * store stays in saved_, which has a say in the notice.
 */
#include "game/ScoreTable.h"

#include <algorithm>

#include "game/player_count.h"
#include "game/player_names.h"
#include "game/seat_names.h"
#include "i18n/text_catalogue.h"
#include "platform/debug_log.h"

namespace vantrel::game {

using i18n::TextId;

void ScoreTable::start() {
  platform::Services& s = services();
  row_ = text_row(s.device);
  text_translate_scores->set_text(i18n::text(TextId::ScoresTitle, row_));
  scores_rules->set_text(i18n::text(TextId::ScoringRules, row_));
  reset_question->set_text(i18n::text(TextId::ResetScoresQuestion, row_));
  confirm_caption->set_text(i18n::text(TextId::ResetScoresCaption, row_));
  reset_caption->set_text(i18n::text(TextId::ResetScoresCaption, row_));
  cancel_caption->set_text(i18n::text(TextId::RevealCancel, row_));
  reset_confirm->set_active(false);
  board_ = Scoreboard::load(s.settings, s.log);
  names_ = names_in_play(s.settings, s.log);
  show();
}

void ScoreTable::ResetScores() { reset_confirm->set_active(true); }

void ScoreTable::ResetScoresCancel() { reset_confirm->set_active(false); }

void ScoreTable::ResetScoresConfirm() {
  reset_confirm->set_active(false);
  board_.reset();
  saved_ = board_.store(services().settings);
  show();
}

void ScoreTable::show() {
  // By seat: the seats of the last game, and any seat beyond them that holds points.
  int seats = remembered_player_count(services().settings);
  // With 4 remembered players and points held by seat 6, six lines are asked for.
  for (const ScoreEntry& e : board_.entries()) {
    if (e.name.empty() && e.points > 0) seats = std::max(seats, e.seat);
  }
  // Names, when there are any, fix the number of lines and the seat count is ignored.
  const int count = names_.empty() ? std::min(seats, static_cast<int>(kMostLines)) : static_cast<int>(names_.size());
  shown_ = board_.lines_for(count, names_);
  const SeatNames seat_names(names_, row_);
  const std::string_view pattern = i18n::text(TextId::ScoreLine, row_);
  // Runs over every slot, so that lines left from an earlier show() are hidden.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool used = i < shown_.size();
    lines[i]->set_active(used);
    if (!used) continue;
    const ScoreEntry& e = shown_[i];
    const std::string who = e.name.empty() ? seat_names(e.seat) : e.name;
    line_texts[i]->set_text(fill_in(pattern, {{"{name}", who}, {"{points}", platform::format_number(e.points)}}));
    if (place_line) place_line(i, shown_.size());
  }
  const bool none = std::none_of(shown_.begin(), shown_.end(), [](const ScoreEntry& e) { return e.points > 0; });
  // A failed store comes first: after a reset no line has points either, and that notice would
  // hide the failure.
  scores_notice->set_text(!saved_ ? i18n::text(TextId::ScoresNotSaved, row_)
                          : none  ? i18n::text(TextId::ScoresNoneYet, row_)
                                  : std::string_view());
}

}  // namespace vantrel::game
