// "Word", the game: the player label, the card with its back and face (the word, or the Vantrel
// icon), the flip and finishing controls, the reveal flash, the back-key hint and the
// end-of-game controls.

#include "engine/animation.h"
#include "game/Off_word.h"
#include "game/card_effects.h"
#include "i18n/screen_texts.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr Rect kCard{180, 400, 720, 1040};
constexpr float kTurn = 0.5f;  // a whole turn of the card; the face changes at the half

// The card turns on its vertical axis: it narrows to an edge, the other side shows, it widens.
engine::Clip turn_clip(std::string name, GameObject& hide, GameObject& show, std::function<void()> at_half,
                       std::function<void()> at_end) {
  engine::Clip clip{std::move(name), kTurn, false, {}, {}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, {{0, 1}, {kTurn / 2, 0}, {kTurn, 1}}});
  clip.tracks.push_back({&hide, engine::Channel::Active, {{0, 1}, {kTurn / 2, 0}}});
  clip.tracks.push_back({&show, engine::Channel::Active, {{0, 0}, {kTurn / 2, 1}}});
  if (at_half) clip.events.push_back({kTurn / 2, std::move(at_half)});
  if (at_end) clip.events.push_back({kTurn, std::move(at_end)});
  return clip;
}

engine::Clip pulse_clip() {
  engine::Clip clip{"pulse", 1.2f, true, {}, {}};
  const std::vector<engine::Keyframe> keys{{0, 1}, {0.6f, 1.08f}, {1.2f, 1}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, keys});
  clip.tracks.push_back({nullptr, engine::Channel::ScaleY, keys});
  return clip;
}

// The card, its two faces and what sits on the face. Returns the card.
GameObject& build_card(Engine& engine, game::Off_word& game) {
  GameObject& card = engine.create("card", kCard);
  GameObject& back = picture(card, "card_back", kCard, "card_back");
  GameObject& face = picture(card, "card_face", kCard, "card_face");
  face.set_active(false);  // the word stays unreadable until the card is flipped
  // The face, not what it shows, touches the flash area: every reveal flashes alike, so the light
  // tells no one whose card held the icon.
  face.add_contact_area();
  GameObject& word = label(face, "texto_palabra", Rect{230, 700, 620, 440}, "", text(96, kInk));
  game.texto_palabra = word.label();
  GameObject& icon = picture(face, "vantrel_icon", Rect{290, 620, 500, 500}, "vantrel_icon");
  game.vantrel_icon = &icon;

  engine::AnimationWidget& turns = card.add_animation(false);
  turns.add_clip(turn_clip("flip", back, face, [&game] { game.click_view(); }, {}));
  turns.add_clip(turn_clip("turn_back", face, back, {}, [&game] { game.appear_button_animation_left(); }));
  card.add<game::flip>();
  game.card = &card;
  return card;
}

void build_card_controls(Engine& engine, game::Off_word& game, GameObject& card, GameObject& face) {
  // Flipping: a press anywhere on the card while its back shows.
  GameObject& flip_control = engine.create("button_flip_card", kCard);
  flip_control.add_button([&game, &card] {
    game.disappear_button_flip();
    card.invoke("touch_card");
  });
  // The flip sign is only drawn: as a button of its own it would take the touches meant for the card.
  GameObject& sign = flip_control.add_child("flip_hint", Rect{450, 1230, 180, 180});
  sign.add_shape({kAmber, 90});
  picture(sign, "flip_hint_icon", Rect{490, 1270, 100, 100}, "flip");
  game.button_flip_card = &flip_control;

  // Finishing: turns the card back once its face is up; the end of the turn passes the phone on.
  GameObject& done = icon_button(engine, "button_left_card", Rect{420, 1520, 240, 240}, "done", kTeal, [&card, &face] {
    engine::AnimationWidget* turns = card.animation_widget();
    if (face.active_self() && !turns->playing()) turns->play("turn_back");
  });
  done.set_active(false);
  game.button_left_card = &done;
}

void build_end_of_game(Engine& engine, game::Off_word& game) {
  game.glass = &picture(engine, "glass", Rect{340, 330, 400, 400}, "glass");
  GameObject& note = engine.create("note", Rect{90, 800, 900, 300});
  note.add_shape({kPlum, 48, kLightPlum, 5});
  picture(note, "note_picture", Rect{130, 850, 200, 200}, "note");
  auto& find = label(note, "text_translate_word", Rect{350, 820, 610, 260}, "Find the Vantrel!", text(76, kAmber));
  holder(engine, "TranslateWord").add<i18n::TranslateWord>().text_translate_word = find.label();
  game.note = &note;

  game.replay = &icon_button(engine, "replay", Rect{390, 1240, 300, 300}, "replay", kAmber, [&game] { game.Restart_Word(); });
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  GameObject& reset = icon_button(engine, "reset", Rect{120, 1290, 200, 200}, "players", kLightPlum, [&to_play] { to_play.NextScene_Play(); });
  auto& to_home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  GameObject& home = icon_button(engine, "home", Rect{760, 1290, 200, 200}, "home", kLightPlum, [&to_home] { to_home.NextScene_Home(); });
  reset.add_animation(true).add_clip(pulse_clip());
  home.add_animation(true).add_clip(pulse_clip());
  game.reset = &reset;
  game.home = &home;
  game.reset_anim = reset.animation();
  game.home_anim = home.animation();
}

}  // namespace

void build_word(Engine& engine) {
  background(engine);
  GameObject& backdrop = engine.create("black_background", Rect{0, 0, 1080, 1920});
  backdrop.add_shape({rgb(0x140B26)});

  auto& game = holder(engine, "Off_word").add<game::Off_word>();
  game.black_background = &backdrop;
  game.number_player = label(engine, "number_player", Rect{60, 150, 960, 170}, "Player  1", text(110)).label();

  GameObject& card = build_card(engine, game);
  GameObject& face = *card.children().back();
  build_card_controls(engine, game, card, face);

  // The reveal flash: the card's face showing in the card's middle lights it for a moment.
  GameObject& flash = picture(engine, "vantrel_glass", Rect{90, 470, 900, 900}, "flash");
  flash.set_active(false);
  GameObject& flash_area = engine.create("Collider", Rect{440, 770, 200, 200});
  flash_area.add_contact_area();
  flash_area.add<game::Collider>().vantrel_glass = &flash;

  build_end_of_game(engine, game);

  GameObject& hint = engine.create("text_back_button", Rect{90, 1770, 900, 140});
  hint.add_shape({kLightPlum, 70});
  auto& hint_text = label(hint, "text_back", Rect{120, 1770, 840, 140}, "Press again to return to start", text(46));
  hint.set_active(false);
  game.text_back_button = &hint;
  holder(engine, "TranslateBackText").add<i18n::TranslateBackText>().text_back = hint_text.label();

  game.next_sound = sound(engine, "next_sound", "chime").sound();
  game.flip_sound = sound(engine, "flip_sound", "flip").sound();
  game.lock_sound = sound(engine, "lock_sound", "end").sound();
}

}  // namespace vantrel::scenes
