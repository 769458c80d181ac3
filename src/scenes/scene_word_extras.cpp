#include "scenes/scene_word_extras.h"

#include "engine/animation.h"
#include "game/DiscussionTimer.h"
#include "game/VantrelReveal.h"
#include "scenes/scene_word_vote.h"
#include "scenes/ui_kit.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

// Time's up: the alarm's look beats a few times, then stays.
engine::Clip alarm_clip() {
  using engine::Ease;
  constexpr int kBeats = 8;
  constexpr float kBeat = 1.0f;
  engine::Clip clip{"alarm", kBeats * kBeat, false, {}, {}};
  std::vector<engine::Keyframe> keys{{0, 1}};
  for (int i = 0; i < kBeats; ++i) {
    const float t = static_cast<float>(i) * kBeat;
    keys.push_back({t + kBeat * 0.3f, 1.07f, Ease::Out});
    keys.push_back({t + kBeat, 1, Ease::InOut});
  }
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, keys});
  clip.tracks.push_back({nullptr, engine::Channel::ScaleY, keys});
  return clip;
}

// The timer: the time large enough to read across a table, amber with a play sign while it
// waits or is paused, teal with a pause sign while it runs, coral and beating once time is up.
void build_timer(Engine& engine, GameObject& end, i18n::TranslateCaptions& captions) {
  auto& timer = holder(engine, "DiscussionTimer").add<game::DiscussionTimer>();
  timer.timer_sound = sound(engine, "timer_sound", "alarm").sound();

  const Rect rect{200, 1150, 680, 280};
  GameObject& run = end.add_child("Timer", rect);
  run.add_shape({kAmber, rect.h / 2});
  run.add_button([&timer] { timer.Timer(); });
  const Rect glyph{rect.x + 50, rect.center_y() - 55, 110, 110};
  picture(run, "Timer_icon", glyph, "play");
  timer.running_look = &look_over(run, "Timer_running", kTeal, glyph, "pause");
  GameObject& alarm = look_over(run, "Timer_alarm", kCoral, glyph, "alarm");
  play_when_shown(alarm, alarm_clip());
  timer.alarm_look = &alarm;
  // At least the size of the word on the card; the longer texts of time up shrink to fit.
  GameObject& time =
      label(run, "timer_text",
            Rect{glyph.x + glyph.w + 20, rect.y + 10, rect.x + rect.w - 50 - (glyph.x + glyph.w + 20), rect.h - 20},
            "3:00", text(170, ink_on(kAmber)));
  time.label_widget()->style().min_scale = 0.3f;
  timer.timer_text = time.label();

  GameObject& minus = icon_button_with_off(
      end, "TimerMinus", Rect{40, 1220, 140, 140}, "minus", "minus_off", [&timer] { timer.TimerMinus(); },
      timer.minus_off);
  GameObject& plus = icon_button_with_off(
      end, "TimerPlus", Rect{900, 1220, 140, 140}, "plus", "plus_off", [&timer] { timer.TimerPlus(); }, timer.plus_off);
  const TextButton reset = text_button(
      end, "TimerReset", Rect{320, 1470, 440, 130}, "reset", "Reset", kLightPlum, [&timer] { timer.TimerReset(); },
      "TimerReset_text");
  captions.add(reset.caption.label(), i18n::TextId::TimerResetCaption);
  // The timer's controls come in last of the end-of-game controls.
  for (GameObject* o : {&minus, &run, &plus, &reset.object}) enter_when_shown(*o, 0.36f, 0.6f, 40);
}

// The reveal takes the place of the banner, the magnifying glass and its own button: the
// Vantrel's picture, who it was and the word, large.
void build_reveal_panel(Engine& engine, GameObject& end, game::VantrelReveal& reveal) {
  GameObject& panel = end.add_child("reveal_panel", Rect{60, 70, 960, 630});
  panel.add_shape({kPlum, 48, kAmber, 6});
  picture(panel, "reveal_picture", Rect{430, 90, 220, 220}, "vantrel_icon");
  GameObject& player = label(panel, "reveal_player", Rect{100, 315, 880, 150}, "", text(76));
  player.label_widget()->style().min_scale = 0.45f;  // three Vantrels take three lines
  reveal.reveal_player = player.label();
  reveal.reveal_word_caption =
      label(panel, "reveal_word_caption", Rect{100, 470, 880, 60}, "The word was", text(44, kLilac)).label();
  GameObject& word = label(panel, "reveal_word", Rect{100, 530, 880, 150}, "", text(130, kAmber));
  word.label_widget()->style().min_scale = 0.4f;
  reveal.reveal_word = word.label();
  enter_when_shown(panel, 0, 0.7f, 40);
  panel.set_active(false);
  reveal.reveal_panel = &panel;
  reveal.reveal_sound = sound(engine, "reveal_sound", "flip").sound();
}

// Over everything, like the no-connection overlay: its backdrop takes the presses meant for
// what lies below, so the only ways on are its two answers (and the back key).
void build_confirmation(Engine& engine, game::VantrelReveal& reveal) {
  GameObject& confirm = engine.create("reveal_confirm", Rect{0, 0, 1080, 1920});
  confirm.add_shape({engine::Color{8, 4, 16, 225}});
  confirm.add_button({});
  GameObject& box = confirm.add_child("reveal_box", Rect{90, 640, 900, 600});
  box.add_shape({kPlum, 56, kLightPlum, 6});
  reveal.reveal_question =
      label(box, "reveal_question", Rect{140, 680, 800, 300}, "Show who the Vantrel was, and the word?", text(60))
          .label();
  const TextButton yes = text_button(
      box, "RevealConfirm", Rect{120, 1030, 410, 150}, "reveal", "Show", kAmber, [&reveal] { reveal.RevealConfirm(); },
      "RevealConfirm_text", kRevealAnswers);
  const TextButton no = text_button(
      box, "RevealCancel", Rect{550, 1030, 410, 150}, "cross", "Cancel", kLightPlum,
      [&reveal] { reveal.RevealCancel(); }, "RevealCancel_text", kRevealAnswers);
  reveal.confirm_caption = yes.caption.label();
  reveal.cancel_caption = no.caption.label();
  confirm.set_active(false);
  reveal.reveal_confirm = &confirm;
}

}  // namespace

void build_reveal_and_timer(Engine& engine, game::Off_word& game, i18n::TranslateCaptions& captions) {
  game::VantrelVote& vote = build_vote_controls(engine, game, captions);
  GameObject& end = engine.create("end_extras", Rect{0, 0, 1080, 1920});
  end.set_active(false);
  game.more_end_controls.push_back(&end);

  auto& reveal = holder(engine, "VantrelReveal").add<game::VantrelReveal>();
  reveal.game = &game;
  GameObject& ask =
      icon_button(end, "Reveal", Rect{780, 410, 180, 180}, "reveal", kCoral, [&reveal] { reveal.AskReveal(); });
  captions.add(caption_under(ask, "Reveal", kEndCaptions, 260).label(), i18n::TextId::CaptionReveal);
  enter_when_shown(ask, 0.3f, 0, 0);
  reveal.reveal_button = &ask;
  reveal.replaced = {game.glass, game.note};
  build_reveal_panel(engine, end, reveal);
  build_timer(engine, end, captions);
  build_confirmation(engine, reveal);
  build_vote_overlays(engine, vote);
}

}  // namespace vantrel::scenes
