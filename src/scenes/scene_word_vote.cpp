/*
 * Builds the vote's part of the end-of-game screen in two passes. build_vote_controls makes the
 * row controls, creates the vote object and returns it; build_vote_overlays later fills that same
 * object with its panel and its confirmation, so the first must run before the second. Buttons
 * hand every press to the vote object, which is given pointers to the widgets and a function that
 * places the player buttons. Panel and confirmation start hidden.
 */
#include "scenes/scene_word_vote.h"

#include <string>

#include "game/WhoStarts.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

// Just below the panel's result lines, the lower of which ends at 410.
constexpr float kListTop = 420;
// A ninth button ends at 420 + 8 * 150 + 136 = 1756; a tenth would end at 1906, past the panel
// box's edge at 1890.
constexpr std::size_t kOneColumn = 9;  // more players than this are listed in two columns

// Rects are in screen coordinates, a child's too, so moving the button alone would leave its
// caption behind. The caption must be the button's first child.
void move_choice(GameObject& button, Rect rect) {
  button.rect() = rect;
  button.children().front()->rect() = Rect{rect.x + 40, rect.y, rect.w - 80, rect.h};
}

// Where the button of place `slot` stands in a list of `count`: one column, or two for a big group.
Rect vote_slot(std::size_t slot, std::size_t count) {
  if (count <= kOneColumn) return Rect{140, kListTop + static_cast<float>(slot) * 150, 800, 136};
  // Rounded up, so the left column takes the odd one: 11 players give 6 rows, slots 0 to 5 go
  // left, and slot 6 starts the right column at x 550, y 420.
  const std::size_t rows = (count + 1) / 2;
  const float x = slot < rows ? 60 : 550;
  return Rect{x, kListTop + static_cast<float>(slot % rows) * 148, 470, 136};
}

void build_vote_list(GameObject& panel, game::VantrelVote& vote) {
  std::vector<GameObject*> buttons;
  // Every possible player gets a button now, hidden and laid out as in one column. That place is
  // only provisional, and for the later ones runs off the screen, so place_vote_button has to set
  // it for the real count before they show.
  for (std::size_t i = 0; i < vote.vote_for.size(); ++i) {
    // Players count from 1 in VoteFor, while Guess below takes the option's index from 0.
    const int player = static_cast<int>(i) + 1;
    GameObject& b = caption_button(panel, "VoteFor_" + std::to_string(player), vote_slot(i, 1), "", kLightPlum,
                                   [&vote, player] { vote.VoteFor(player); });
    b.set_active(false);
    vote.vote_for[i] = &b;
    vote.vote_for_text[i] = b.children().front()->label();
    b.children().front()->label_widget()->style().min_scale = 0.3f;  // a name of 24 wide letters
    buttons.push_back(&b);
  }
  // Button and slot are separate, so button 4 can stand in slot 2 and leave no gap. The count
  // picks the layout: buttons shown together need the same count. A button out of range is
  // ignored.
  vote.place_vote_button = [buttons = std::move(buttons)](std::size_t button, std::size_t slot, std::size_t count) {
    if (button < buttons.size()) move_choice(*buttons[button], vote_slot(slot, count));
  };
  for (std::size_t i = 0; i < vote.guess_option.size(); ++i) {
    // The options stand over the same area as the player buttons, from y 440 down, so both sets
    // start hidden.
    GameObject& b = caption_button(panel, "guess_option_" + std::to_string(i + 1),
                                   Rect{140, kListTop + 20 + static_cast<float>(i) * 160, 800, 136}, "", kAmber,
                                   [&vote, i] { vote.Guess(i); });
    b.set_active(false);
    vote.guess_option[i] = &b;
    vote.guess_option_text[i] = b.children().front()->label();
  }
}

}  // namespace

game::VantrelVote& build_vote_controls(Engine& engine, game::Off_word& game, i18n::TranslateCaptions& captions) {
  // A card's label may be a name of 24 wide letters: it may shrink further than "Player  N" needs.
  if (GameObject* label = engine.find_by_name("number_player"); label && label->label_widget()) {
    label->label_widget()->style().min_scale = 0.36f;
  }
  GameObject& end = engine.create("vote_extras", Rect{0, 0, 1080, 1920});
  end.set_active(false);
  // Handed to the game to be shown with its other end controls; until then the whole group stays
  // hidden.
  game.more_end_controls.push_back(&end);

  auto& vote = end.add<game::VantrelVote>();
  vote.game = &game;
  auto& starts = end.add<game::WhoStarts>();
  starts.game = &game;
  engine::TextStyle style = text(46, kCream, false);
  style.min_scale = 0.5f;  // two names of 24 wide letters in the longest sentence
  // Ends at 1766, clear of the back-key hint that starts at 1770.
  GameObject& first = label(end, "first_speaker", Rect{90, 1630, 900, 136}, "", style);
  starts.first_speaker = first.label();
  enter_when_shown(first, 0.3f, 0.9f, 20);

  // Left of the glass, facing the reveal's eye on its right, at its height, its caption beside the
  // reveal's.
  GameObject& open = icon_button(end, "Vote", Rect{100, 410, 180, 180}, "vote", kTeal, [&vote] { vote.Vote(); });
  captions.add(caption_under(open, "Vote", kEndCaptions, 260).label(), i18n::TextId::CaptionVote);
  enter_when_shown(open, 0.3f, 0, 0);
  vote.vote_button = &open;
  auto& to_scores = holder(end, "ChangeSceneToScores").add<shell::ChangeSceneToScores>();
  // Right of the timer's reset, clear of the title's banner.
  GameObject& scores = icon_button(end, "Scores", Rect{880, 1467, 136, 136}, "trophy", kLightPlum,
                                   [&to_scores] { to_scores.NextScene_Scores(); });
  enter_when_shown(scores, 0.3f, 0, 0);
  return vote;
}

void build_vote_overlays(Engine& engine, game::VantrelVote& vote) {
  GameObject& panel = engine.create("vote_panel", Rect{0, 0, 1080, 1920});
  // Goes in before the box and the controls, so that it lies under them and takes only the presses
  // that miss them.
  overlay_backdrop(panel, "vote_backdrop");
  GameObject& box = panel.add_child("vote_box", Rect{30, 30, 1020, 1860});
  box.add_shape({kPlum, 56, kLightPlum, 6});
  icon_button(panel, "VoteClose", Rect{874, 60, 136, 136}, "cross", kLightPlum, [&vote] { vote.VoteClose(); });
  engine::TextStyle title = text(58);
  title.min_scale = 0.5f;
  // Ends at x 860, leaving the close button at 874 free however long the translated title is.
  vote.vote_title = label(panel, "vote_title", Rect{70, 60, 790, 136}, "Who do you vote out?", title).label();
  engine::TextStyle result = text(50, kAmber);
  result.min_scale = 0.5f;
  vote.vote_result = label(panel, "vote_result", Rect{70, 210, 940, 100}, "", result).label();
  engine::TextStyle guess = text(46, kCream, false);
  guess.min_scale = 0.5f;
  vote.guess_result = label(panel, "guess_result", Rect{70, 310, 940, 100}, "", guess).label();
  engine::TextStyle won = text(90, kAmber);
  won.min_scale = 0.5f;
  // This and the points under it lie in the list's area, and stay empty until the vote object
  // writes to them.
  vote.round_result = label(panel, "round_result", Rect{70, 560, 940, 220}, "", won).label();
  engine::TextStyle points = text(46, kLilac, false);
  points.min_scale = 0.6f;
  vote.round_points = label(panel, "round_points", Rect{70, 800, 940, 120}, "", points).label();
  build_vote_list(panel, vote);
  panel.set_active(false);
  vote.vote_panel = &panel;
  // The reveal's panel, once shown, lies over the Vote control.
  vote.covered_by = engine.find_by_name("reveal_panel");

  // Created after the panel so that it lies over it, and its backdrop keeps presses from the list
  // while the question is open.
  GameObject& confirm = engine.create("vote_confirm", Rect{0, 0, 1080, 1920});
  overlay_backdrop(confirm, "vote_confirm_backdrop");
  GameObject& ask = confirm.add_child("vote_confirm_box", Rect{90, 640, 900, 600});
  ask.add_shape({kPlum, 56, kAmber, 6});
  engine::TextStyle question = text(60);
  question.min_scale = 0.5f;
  vote.vote_question = label(ask, "vote_question", Rect{140, 680, 800, 300}, "", question).label();
  GameObject& yes = caption_button(ask, "VoteConfirm", Rect{140, 1030, 380, 150}, "Vote out", kAmber,
                                   [&vote] { vote.VoteConfirm(); });
  GameObject& no = caption_button(ask, "VoteCancel", Rect{560, 1030, 380, 150}, "Cancel", kLightPlum,
                                  [&vote] { vote.VoteCancel(); });
  vote.confirm_caption = yes.children().front()->label();
  vote.cancel_caption = no.children().front()->label();
  confirm.set_active(false);
  vote.vote_confirm = &confirm;
}

}  // namespace vantrel::scenes
