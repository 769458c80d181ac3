// "Play", the player-count screen: the caption, the slider with its number, the choice of
// Vantrels, the start button, a home button, the ways to the own words, the players' names and
// the scores, and the back key to "Main". Everything slides in with the entry transition. While
// the game deals by name, the slider shows the number of names and stays there.

#include "engine/animation.h"
#include "game/My_Slider.h"
#include "game/VantrelCount.h"
#include "game/card_effects.h"
#include "game/player_count.h"
#include "game/player_names.h"
#include "i18n/TranslateCaptions.h"
#include "i18n/TranslateText.h"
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

// Where the slider starts: at the count the game will deal if the slider is not moved (the names
// in play, else one chosen since the last game start, still in the process-wide state, else the
// last game's).
float first_slider_value(Engine& engine, std::size_t names) {
  return names > 0 ? static_cast<float>(names) : game::chosen_player_count(engine.services().settings);
}

// A caption in the players' language.
GameObject& caption_label(Engine& engine, Place at, const std::string& name, Rect rect, std::string text,
                          engine::TextStyle style, i18n::TextId id) {
  GameObject& o = label(at, name, rect, std::move(text), style);
  auto& texts = holder(engine, "Translate_" + name).add<i18n::TranslateText>();
  texts.target = o.label();
  texts.id = id;
  return o;
}

// How many Vantrels, under the slider: the Vantrel's face (no text, so that the screen reads the
// same in every language), fewer, the count, more; fewer dimmed at one, more at the most that the
// players allow.
game::VantrelCount& build_vantrel_count(Engine& engine, GameObject& panel) {
  auto& count = holder(engine, "VantrelCount").add<game::VantrelCount>();
  picture(panel, "vantrels_picture", Rect{250, 1336, 144, 144}, "vantrel_icon");
  icon_button_with_off(
      panel, "VantrelsMinus", Rect{420, 1340, 136, 136}, "minus", "minus_off", [&count] { count.VantrelsMinus(); },
      count.minus_off);
  count.vantrels_text = label(panel, "vantrels_text", Rect{566, 1340, 120, 136}, "1", text(84, kAmber)).label();
  icon_button_with_off(
      panel, "VantrelsPlus", Rect{696, 1340, 136, 136}, "plus", "plus_off", [&count] { count.VantrelsPlus(); },
      count.plus_off);
  return count;
}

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

  // The names in play, read once for the screen: the count they give and the slider's lock.
  const std::size_t names = game::names_in_play(engine.services().settings, engine.services().log).size();
  GameObject& number = label(panel, "mitexto", Rect{290, 660, 500, 380}, "5", text(300, kAmber));
  GameObject& slider_object = panel.add_child("OnValueChanged", Rect{130, 1080, 820, 140});
  engine::SliderWidget& slider =
      slider_object.add_slider(game::kFewestPlayers, game::kMostPlayers, first_slider_value(engine, names), true);
  number.label()->set_text(platform::format_number(slider.value()));
  auto& my_slider = slider_object.add<game::My_Slider>();
  my_slider.mitexto = number.label();
  my_slider.slider_sound = sound(engine, "slider_sound", "tick").sound();
  game::VantrelCount& vantrels = build_vantrel_count(engine, panel);
  slider.on_change = [&my_slider, &vantrels, &slider, names](float value) {
    // Dealt by name, the count is the names': the slider goes back to it.
    if (names > 0) {
      slider.set_value(static_cast<float>(names));
      return;
    }
    my_slider.OnValueChanged(value);
    vantrels.players_changed();
  };
  slider.style = {kLilac, kAmber, kCream, kNight};
  label(panel, "min_players", Rect{100, 1230, 200, 90}, platform::format_number(game::kFewestPlayers),
        text(52, kLilac));
  label(panel, "max_players", Rect{780, 1230, 200, 90}, platform::format_number(game::kMostPlayers), text(52, kLilac));
  if (names > 0) {
    engine::TextStyle note = text(40, kLilac, false);
    note.min_scale = 0.6f;
    caption_label(engine, panel, "names_note", Rect{300, 1230, 480, 90}, "One card per name", note,
                  i18n::TextId::OneCardPerName);
  }

  auto& start = holder(engine, "ChangeSceneToWord").add<game::ChangeSceneToWord>();
  start.next = sound(engine, "next", "click").sound();
  icon_button(panel, "NextScene_word", Rect{400, 1540, 280, 280}, "play", kAmber, [&start] { start.NextScene_word(); });

  auto& home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  icon_button(panel, "NextScene_Home", Rect{50, 70, 150, 150}, "home", kLightPlum, [&home] { home.NextScene_Home(); });

  auto& to_words = holder(engine, "ChangeSceneToWords").add<shell::ChangeSceneToWords>();
  GameObject& open_words = icon_button(panel, "OpenWords", Rect{880, 70, 150, 150}, "words", kLightPlum,
                                       [&to_words] { to_words.NextScene_Words(); });
  auto& captions = holder(engine, "TranslateCaptions").add<i18n::TranslateCaptions>();
  captions.add(caption_under(open_words, "My words", kNoGroup, 200, 2).label(), i18n::TextId::OwnWordsTitle);
  auto& to_players = holder(engine, "ChangeSceneToPlayers").add<shell::ChangeSceneToPlayers>();
  GameObject& open_players = icon_button(panel, "OpenPlayers", Rect{670, 70, 150, 150}, "name_tag", kLightPlum,
                                         [&to_players] { to_players.NextScene_Players(); });
  // The two captions side by side keep a gap between them, whatever their language.
  captions.add(caption_under(open_players, "Players", kNoGroup, 190, 2).label(), i18n::TextId::PlayersTitle);
  auto& to_scores = holder(engine, "ChangeSceneToScores").add<shell::ChangeSceneToScores>();
  GameObject& scores = icon_button(panel, "Scores", Rect{220, 70, 150, 150}, "trophy", kLightPlum,
                                   [&to_scores] { to_scores.NextScene_Scores(); });
  captions.add(caption_under(scores, "Scores", kNoGroup, 200, 2).label(), i18n::TextId::ScoresTitle);

  holder(engine, "Turns_Number").add<game::Turns_Number>();
  holder(engine, "ReturnBack").add<shell::ReturnBack>();
}

}  // namespace vantrel::scenes
