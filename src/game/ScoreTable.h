#pragma once

// The scores screen: one line per player of the group, by name when the game deals by name, else
// by seat ("Player N"), with the points of the evening so far, the rules that give them, and a
// reset that asks first.

#include <array>
#include <functional>

#include "game/scoreboard.h"
#include "platform/component.h"

namespace vantrel::game {

class ScoreTable final : public platform::Component {
 public:
  static constexpr std::size_t kMostLines = 20;

  platform::Label* text_translate_scores = nullptr;  // the title
  platform::Label* scores_rules = nullptr;
  platform::Label* scores_notice = nullptr;  // no points yet, or the scores could not be saved
  std::array<platform::Object*, kMostLines> lines{};  // score_N
  std::array<platform::Label*, kMostLines> line_texts{};
  platform::Object* reset_confirm = nullptr;  // the question with its two answers
  platform::Label* reset_question = nullptr;
  platform::Label* confirm_caption = nullptr;
  platform::Label* cancel_caption = nullptr;
  platform::Label* reset_caption = nullptr;  // the ResetScores control's own text
  // Places line `line` (0-based) of `count` shown lines.
  std::function<void(std::size_t line, std::size_t count)> place_line;

  void start() override;
  void ResetScores();
  void ResetScoresConfirm();
  void ResetScoresCancel();

  const Scoreboard& board() const { return board_; }
  // The lines shown, in card order.
  const std::vector<ScoreEntry>& shown() const { return shown_; }

 private:
  void show();

  Scoreboard board_;
  std::vector<ScoreEntry> shown_;
  std::vector<std::string> names_;  // the names in play; none: by seat
  std::size_t row_ = 0;
  bool saved_ = true;
};

}  // namespace vantrel::game
