#include "scenes/scene_word_extras.h"

#include "game/DiscussionTimer.h"
#include "game/VantrelReveal.h"
#include "scenes/scene_word_vote.h"
#include "scenes/ui_kit.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

void build_timer(Engine& engine, GameObject& end) {
  auto& timer = holder(engine, "DiscussionTimer").add<game::DiscussionTimer>();
  timer.timer_sound = sound(engine, "timer_sound", "alarm").sound();
  GameObject& minus = icon_button(end, "TimerMinus", Rect{150, 1595, 140, 140}, "minus", kLightPlum, [&timer] { timer.TimerMinus(); });
  const TextButton run = text_button(end, "Timer", Rect{320, 1590, 440, 150}, "timer", "3:00", kTeal,
                                     [&timer] { timer.Timer(); }, "timer_text");
  run.caption.label_widget()->style().min_scale = 0.6f;
  timer.timer_text = run.caption.label();
  GameObject& plus = icon_button(end, "TimerPlus", Rect{790, 1595, 140, 140}, "plus", kLightPlum, [&timer] { timer.TimerPlus(); });
  // The timer's row comes in last of the end-of-game controls.
  for (GameObject* o : {&minus, &run.object, &plus}) enter_when_shown(*o, 0.36f, 0.6f, 40);
}

void build_reveal_panel(GameObject& end, game::VantrelReveal& reveal) {
  GameObject& panel = end.add_child("reveal_panel", Rect{90, 330, 900, 420});
  panel.add_shape({kPlum, 48, kAmber, 6});
  reveal.reveal_player = label(panel, "reveal_player", Rect{130, 345, 820, 130}, "", text(64)).label();
  reveal.reveal_word_caption = label(panel, "reveal_word_caption", Rect{130, 480, 820, 70}, "The word was", text(44, kLilac)).label();
  reveal.reveal_word = label(panel, "reveal_word", Rect{130, 550, 820, 180}, "", text(100, kAmber)).label();
  panel.set_active(false);
  reveal.reveal_panel = &panel;
}

// Over everything, like the no-connection overlay: its backdrop takes the presses meant for
// what lies below, so the only ways on are its two answers (and the back key).
void build_confirmation(Engine& engine, game::VantrelReveal& reveal) {
  GameObject& confirm = engine.create("reveal_confirm", Rect{0, 0, 1080, 1920});
  confirm.add_shape({engine::Color{8, 4, 16, 225}});
  confirm.add_button({});
  GameObject& box = confirm.add_child("reveal_box", Rect{90, 640, 900, 600});
  box.add_shape({kPlum, 56, kLightPlum, 6});
  reveal.reveal_question = label(box, "reveal_question", Rect{140, 680, 800, 300}, "Show who the Vantrel was, and the word?", text(60)).label();
  const TextButton yes = text_button(box, "RevealConfirm", Rect{140, 1030, 380, 150}, "reveal", "Show", kAmber,
                                [&reveal] { reveal.RevealConfirm(); }, "RevealConfirm_text");
  const TextButton no = text_button(box, "RevealCancel", Rect{560, 1030, 380, 150}, "cross", "Cancel", kLightPlum,
                               [&reveal] { reveal.RevealCancel(); }, "RevealCancel_text");
  reveal.confirm_caption = yes.caption.label();
  reveal.cancel_caption = no.caption.label();
  confirm.set_active(false);
  reveal.reveal_confirm = &confirm;
}

}  // namespace

void build_reveal_and_timer(Engine& engine, game::Off_word& game) {
  game::VantrelVote& vote = build_vote_controls(engine, game);
  GameObject& end = engine.create("end_extras", Rect{0, 0, 1080, 1920});
  end.set_active(false);
  game.more_end_controls.push_back(&end);

  auto& reveal = holder(engine, "VantrelReveal").add<game::VantrelReveal>();
  reveal.game = &game;
  GameObject& ask = icon_button(end, "Reveal", Rect{800, 440, 180, 180}, "reveal", kCoral, [&reveal] { reveal.AskReveal(); });
  enter_when_shown(ask, 0.3f, 0, 0);
  reveal.reveal_button = &ask;
  build_reveal_panel(end, reveal);
  build_timer(engine, end);
  build_confirmation(engine, reveal);
  build_vote_overlays(engine, vote);
}

}  // namespace vantrel::scenes
