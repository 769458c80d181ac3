// "Scores", the points of the evening: the title and a way back to "Play", the rules that give
// points, one line per player (in two columns for a big group), the reset that asks first, and the
// back key to "Play".

#include <string>

#include "game/ScoreTable.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr float kLinesTop = 600;
constexpr float kOneColumn = 8;  // more lines than this go in two columns

// Where line `line` of `count` stands: one column of tall lines, or two of shorter ones.
Rect line_rect(std::size_t line, std::size_t count) {
  if (static_cast<float>(count) <= kOneColumn) return Rect{90, kLinesTop + static_cast<float>(line) * 132, 900, 120};
  const std::size_t rows = (count + 1) / 2;
  const float x = line < rows ? 90 : 555;
  const float y = kLinesTop + static_cast<float>(line % rows) * 112;
  return Rect{x, y, 435, 100};
}

void build_lines(Engine& engine, game::ScoreTable& table) {
  std::vector<std::pair<GameObject*, GameObject*>> lines;
  for (std::size_t i = 0; i < game::ScoreTable::kMostLines; ++i) {
    const Rect r = line_rect(i, 1);
    GameObject& row = engine.create("score_row_" + std::to_string(i + 1), r);
    row.add_shape({kPlum, 30});
    engine::TextStyle style = text(48, kCream, true, engine::TextAlign::Left);
    style.min_scale = 0.3f;  // a name of 24 wide letters and its points
    GameObject& line = label(row, "score_" + std::to_string(i + 1), Rect{r.x + 36, r.y, r.w - 72, r.h}, "", style);
    row.set_active(false);
    table.lines[i] = &row;
    table.line_texts[i] = line.label();
    lines.emplace_back(&row, &line);
  }
  table.place_line = [lines = std::move(lines)](std::size_t line, std::size_t count) {
    if (line >= lines.size()) return;
    const Rect r = line_rect(line, count);
    lines[line].first->rect() = r;
    lines[line].second->rect() = Rect{r.x + 36, r.y, r.w - 72, r.h};
  };
}

// Over everything: its backdrop takes the presses meant for what lies below.
void build_confirmation(Engine& engine, game::ScoreTable& table) {
  GameObject& confirm = engine.create("reset_confirm", Rect{0, 0, 1080, 1920});
  overlay_backdrop(confirm, "reset_backdrop");
  GameObject& box = confirm.add_child("reset_box", Rect{90, 640, 900, 600});
  box.add_shape({kPlum, 56, kLightPlum, 6});
  table.reset_question =
      label(box, "reset_question", Rect{140, 680, 800, 300}, "Set every score back to 0?", text(60)).label();
  GameObject& yes = caption_button(box, "ResetScoresConfirm", Rect{140, 1030, 380, 150}, "Reset", kAmber,
                                   [&table] { table.ResetScoresConfirm(); });
  GameObject& no = caption_button(box, "ResetScoresCancel", Rect{560, 1030, 380, 150}, "Cancel", kLightPlum,
                                  [&table] { table.ResetScoresCancel(); });
  table.confirm_caption = yes.children().front()->label();
  table.cancel_caption = no.children().front()->label();
  confirm.set_active(false);
  table.reset_confirm = &confirm;
}

}  // namespace

void build_scores(Engine& engine) {
  background(engine);
  music_object(engine);

  auto& table = holder(engine, "ScoreTable").add<game::ScoreTable>();
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  icon_button(engine, "NextScene_Play", Rect{50, 70, 150, 150}, "back", kLightPlum,
              [&to_play] { to_play.NextScene_Play(); });
  picture(engine, "scores_picture", Rect{880, 80, 130, 130}, "trophy");
  table.text_translate_scores =
      label(engine, "text_translate_scores", Rect{220, 70, 640, 150}, "Scores", text(80)).label();

  engine::TextStyle rules = text(38, kLilac, false);
  rules.min_scale = 0.6f;
  table.scores_rules = label(engine, "scores_rules", Rect{90, 250, 900, 230}, "", rules).label();
  engine::TextStyle notice = text(44, kCream, false);
  notice.min_scale = 0.6f;
  table.scores_notice = label(engine, "scores_notice", Rect{90, 490, 900, 100}, "", notice).label();

  build_lines(engine, table);
  const TextButton reset = text_button(
      engine, "ResetScores", Rect{290, 1740, 500, 136}, "cross", "Reset", kLightPlum, [&table] { table.ResetScores(); },
      "ResetScores_text");
  reset.caption.label_widget()->style().min_scale = 0.6f;
  table.reset_caption = reset.caption.label();
  build_confirmation(engine, table);
  holder(engine, "ReturnToPlay").add<shell::ReturnToPlay>();
}

}  // namespace vantrel::scenes
