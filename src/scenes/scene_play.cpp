// "Play", the player-count screen: the caption, the slider with its number, the start button,
// a home button, and the back key to "Main". Everything slides in with the entry transition.

#include "engine/animation.h"
#include "game/My_Slider.h"
#include "game/card_effects.h"
#include "game/player_count.h"
#include "i18n/TranslateCaptions.h"
#include "i18n/screen_texts.h"
#include "platform/debug_log.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

engine::Clip entry_clip() {
  engine::Clip clip{"enter", 0.45f, false, {}, {}};
  clip.tracks.push_back({nullptr, engine::Channel::Alpha, {{0, 0}, {0.45f, 1, engine::Ease::Out}}});
  clip.tracks.push_back({nullptr, engine::Channel::OffsetY, {{0, 90}, {0.45f, 0, engine::Ease::Out}}});
  return clip;
}

// Where the slider starts: at the count the game will deal if the slider is not moved (one chosen
// since the last game start, still in the process-wide state, else the last game's).
float first_slider_value(Engine& engine) { return game::chosen_player_count(engine.services().settings); }

}  // namespace

void build_play(Engine& engine) {
  background(engine);
  music_object(engine);

  GameObject& panel = engine.create("tran_play", Rect{0, 0, 1080, 1920});
  panel.add_animation(true).add_clip(entry_clip());
  holder(engine, "Transition_Play").add<game::Transition_Play>().tran_play = panel.animation();

  picture(panel, "players", Rect{430, 250, 220, 220}, "players");
  auto& caption = label(panel, "text_translate_play", Rect{60, 500, 960, 150}, "Number of players", text(84));
  holder(engine, "TranslatePlay").add<i18n::TranslatePlay>().text_translate_play = caption.label();

  GameObject& number = label(panel, "mitexto", Rect{290, 660, 500, 380}, "5", text(300, kAmber));
  GameObject& slider_object = panel.add_child("OnValueChanged", Rect{130, 1080, 820, 140});
  engine::SliderWidget& slider = slider_object.add_slider(game::kFewestPlayers, game::kMostPlayers,
                                                          first_slider_value(engine), true);
  number.label()->set_text(platform::format_number(slider.value()));
  auto& my_slider = slider_object.add<game::My_Slider>();
  my_slider.mitexto = number.label();
  my_slider.slider_sound = sound(engine, "slider_sound", "tick").sound();
  slider.on_change = [&my_slider](float value) { my_slider.OnValueChanged(value); };
  slider.style = {kLilac, kAmber, kCream, kNight};
  label(panel, "min_players", Rect{100, 1230, 200, 90}, platform::format_number(game::kFewestPlayers), text(52, kLilac));
  label(panel, "max_players", Rect{780, 1230, 200, 90}, platform::format_number(game::kMostPlayers), text(52, kLilac));

  auto& start = holder(engine, "ChangeSceneToWord").add<game::ChangeSceneToWord>();
  start.next = sound(engine, "next", "click").sound();
  icon_button(panel, "NextScene_word", Rect{380, 1420, 320, 320}, "play", kAmber, [&start] { start.NextScene_word(); });

  auto& home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  icon_button(panel, "NextScene_Home", Rect{50, 70, 150, 150}, "home", kLightPlum, [&home] { home.NextScene_Home(); });

  auto& to_words = holder(engine, "ChangeSceneToWords").add<shell::ChangeSceneToWords>();
  GameObject& open_words = icon_button(panel, "OpenWords", Rect{880, 70, 150, 150}, "words", kLightPlum,
                                       [&to_words] { to_words.NextScene_Words(); });
  auto& captions = holder(engine, "TranslateCaptions").add<i18n::TranslateCaptions>();
  captions.add(caption_under(open_words, "My words", kNoGroup, 240, 2).label(), i18n::TextId::OwnWordsTitle);

  holder(engine, "Turns_Number").add<game::Turns_Number>();
  holder(engine, "ReturnBack").add<shell::ReturnBack>();
}

}  // namespace vantrel::scenes
