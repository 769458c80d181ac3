// "Word", the game: the player label, the card with its back and face (the word, or the Vantrel
// icon), the flip and finishing controls, the reveal flash, the back-key hint and the
// end-of-game controls, with the reveal and the discussion timer (scene_word_extras.cpp).

#include "engine/animation.h"
#include "game/Off_word.h"
#include "game/PassGuide.h"
#include "game/card_effects.h"
#include "i18n/TranslateCaptions.h"
#include "i18n/TranslateCard.h"
#include "i18n/screen_texts.h"
#include "scenes/app.h"
#include "scenes/scene_word_extras.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr Rect kCard{180, 400, 720, 1040};
constexpr float kTurn = 0.5f;  // a whole turn of the card; the face changes at the half
constexpr float kLift = 1.06f;  // how much nearer the card comes halfway through its turn
// The card face's main line (the word, or the Vantrel's title) and the caption under it.
constexpr Rect kMainLine{230, 750, 620, 350};
constexpr Rect kLowerCaption{230, 1110, 620, 120};

engine::TextStyle lower_caption() {
  engine::TextStyle style = text(46, kInkSoft);
  style.min_scale = 0.7f;
  return style;
}

// The card turns on its vertical axis like a card picked up from a table: it starts slowly, comes
// up off the table (larger, its shadow further and fainter), goes edge on at the half with its far
// edge the shorter, and the other side settles down into place. The same for every card.
engine::Clip turn_clip(std::string name, GameObject& hide, GameObject& show, GameObject& shadow,
                       std::function<void()> at_start, std::function<void()> at_half, std::function<void()> at_end) {
  using engine::Ease;
  constexpr float half = kTurn / 2;
  engine::Clip clip{std::move(name), kTurn, false, {}, {}};
  clip.tracks.push_back(
      {nullptr, engine::Channel::Turn, {{0, 0}, {half, 90, Ease::In}, {half, -90}, {kTurn, 0, Ease::Out}}});
  const std::vector<engine::Keyframe> lift{{0, 1}, {half, kLift, Ease::InOut}, {kTurn, 1, Ease::InOut}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, lift});
  clip.tracks.push_back({nullptr, engine::Channel::ScaleY, lift});
  clip.tracks.push_back(
      {&shadow, engine::Channel::OffsetY, {{0, 0}, {half, 46, Ease::InOut}, {kTurn, 0, Ease::InOut}}});
  clip.tracks.push_back(
      {&shadow, engine::Channel::Alpha, {{0, 1}, {half, 0.55f, Ease::InOut}, {kTurn, 1, Ease::InOut}}});
  clip.tracks.push_back({&hide, engine::Channel::Active, {{0, 1}, {half, 0}}});
  clip.tracks.push_back({&show, engine::Channel::Active, {{0, 0}, {half, 1}}});
  if (at_start) clip.events.push_back({0, std::move(at_start)});
  if (at_half) clip.events.push_back({half, std::move(at_half)});
  if (at_end) clip.events.push_back({kTurn, std::move(at_end)});
  return clip;
}

// Reset and home pop in, then breathe.
engine::Clip pulse_clip() {
  using engine::Ease;
  engine::Clip clip{"pulse", 1.8f, true, {}, {}};
  clip.loop_from = 0.6f;
  const std::vector<engine::Keyframe> keys{
      {0, 0}, {0.2f, 0}, {0.6f, 1, Ease::OutBack}, {1.2f, 1.08f, Ease::InOut}, {1.8f, 1, Ease::InOut}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, keys});
  clip.tracks.push_back({nullptr, engine::Channel::ScaleY, keys});
  clip.tracks.push_back({nullptr, engine::Channel::Alpha, {{0, 0}, {0.2f, 0}, {0.4f, 1}}});
  return clip;
}

// The card and its face, for the controls built after them.
struct Card {
  GameObject& card;
  GameObject& face;
};

// The card, its shadow, its two faces and what sits on the face.
Card build_card(Engine& engine, game::Off_word& game, game::PassGuide& guide, i18n::TranslateCard& texts) {
  GameObject& card = engine.create("card", kCard);
  GameObject& shadow = card.add_child("card_shadow", Rect{kCard.x + 10, kCard.y + 26, kCard.w - 20, kCard.h - 10});
  shadow.add_shape({kShadow, 56, {0, 0, 0, 0}, 0, 34});
  GameObject& back = picture(card, "card_back", kCard, "card_back");
  GameObject& face = picture(card, "card_face", kCard, "card_face");
  face.set_active(false);  // the word stays unreadable until the card is flipped
  // The face, not what it shows, touches the flash area: every reveal flashes alike, so the light
  // tells no one whose card held the icon.
  face.add_contact_area();
  // Both faces share one silhouette, so that a glance from across the table cannot tell them
  // apart: a small mark or caption at the top, one main line in the word's size and weight in the
  // middle, and a caption of about the same length under it.
  GameObject& word = label(face, "texto_palabra", kMainLine, "", word_text());
  game.texto_palabra = word.label();
  // Captions live on the face, so nothing of them exists on screen before it shows; the word's
  // go with the word's drawing.
  GameObject& caption = label(face, "word_caption", Rect{230, 655, 620, 80}, "your word", text(50, kInkSoft));
  caption.label_widget()->draw_with(word.label_widget());
  texts.word_caption = caption.label();
  GameObject& hint = label(word, "word_hint", kLowerCaption, "Give a clue, never the word.", lower_caption());
  hint.label_widget()->draw_with(word.label_widget());
  texts.word_hint = hint.label();
  // The icon is no larger than the caption it stands in place of.
  GameObject& icon = picture(face, "vantrel_icon", Rect{500, 655, 80, 80}, "vantrel_icon");
  game.vantrel_icon = &icon;
  GameObject& title = label(icon, "vantrel_title", kMainLine, "Vantrel", word_text());
  texts.vantrel_title = title.label();
  GameObject& meaning =
      label(icon, "vantrel_caption", kLowerCaption, "You don't know the word: blend in.", lower_caption());
  texts.vantrel_caption = meaning.label();

  engine::AnimationWidget& turns = card.add_animation(false);
  turns.add_clip(turn_clip(
      "flip", back, face, shadow, [&guide] { guide.card_turning(); }, [&game] { game.click_view(); },
      [&guide] { guide.card_face_up(); }));
  turns.add_clip(turn_clip(
      "turn_back", face, back, shadow, [&guide] { guide.card_turning(); }, {},
      [&game, &guide] {
        game.appear_button_animation_left();
        guide.card_passed();
      }));
  card.add<game::flip>();
  game.card = &card;
  return {card, face};
}

void build_card_controls(Engine& engine, game::Off_word& game, game::PassGuide& guide, GameObject& card,
                         GameObject& face) {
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
  guide.button_flip_card = &flip_control;

  // Finishing: turns the card back once its face is up; the end of the turn passes the phone on.
  GameObject& done = icon_button(engine, "button_left_card", Rect{420, 1520, 240, 240}, "done", kTeal, [&card, &face] {
    engine::AnimationWidget* turns = card.animation_widget();
    if (face.active_self() && !turns->playing()) turns->play("turn_back");
  });
  done.set_active(false);
  game.button_left_card = &done;
  guide.button_left_card = &done;
  // While the card turns or its back shows, the finishing control does nothing, and looks it.
  GameObject& idle = done.add_child("button_left_card_idle", done.rect());
  idle.add_shape({kLightPlum, done.rect().w / 2});
  const float inset = done.rect().w * 0.22f;
  picture(idle, "button_left_card_idle_icon",
          Rect{done.rect().x + inset, done.rect().y + inset, done.rect().w - 2 * inset, done.rect().h - 2 * inset},
          "done_idle");
  guide.button_left_card_idle = &idle;
}

// The message that asks for the device to go to the next player, over the card's back.
void build_pass_hint(Engine& engine, game::PassGuide& guide, i18n::TranslateCard& texts) {
  GameObject& pass = engine.create("pass_device", Rect{130, 800, 820, 240});
  pass.add_shape({kPlum, 60, kAmber, 6});
  GameObject& words =
      label(pass, "pass_device_text", Rect{170, 810, 740, 220}, "Pass the device to the next player", text(62));
  words.label_widget()->style().min_scale = 0.7f;
  pass.set_active(false);
  enter_when_shown(pass, 0, 0.85f, 30);
  guide.pass_hint = &pass;
  texts.pass_device = words.label();
}

// The call to find the Vantrel is a banner across the top, where the player label was: a ribbon,
// not a control.
GameObject& build_banner(Engine& engine) {
  GameObject& note = engine.create("note", Rect{0, 90, 1080, 220});
  note.add_picture("banner");
  auto& find = label(note, "text_translate_word", Rect{150, 110, 780, 150}, "Find the Vantrel!", text(80, kAmber));
  find.label_widget()->style().min_scale = 0.6f;
  holder(engine, "TranslateWord").add<i18n::TranslateWord>().text_translate_word = find.label();
  enter_when_shown(note, 0.12f, 0.9f, 70);
  return note;
}

void build_end_of_game(Engine& engine, game::Off_word& game, i18n::TranslateCaptions& captions) {
  using i18n::TextId;
  // The game hides the card at once at its end; a picture of it stays a moment and fades as it
  // sinks, so the last card leaves rather than vanishes.
  GameObject& leaving = engine.create("card_leaving", kCard);
  GameObject& last_back = picture(leaving, "card_leaving_back", kCard, "card_back");
  leaving.set_active(false);

  GameObject& glass = picture(engine, "glass", Rect{350, 340, 340, 340}, "glass");
  engine::Clip enter = entry_clip(0, 0.4f, 0);
  constexpr float kLeave = 0.3f;
  enter.tracks.push_back({&leaving, engine::Channel::Active, {{0, 1}, {kLeave, 0}}});
  enter.tracks.push_back({&leaving, engine::Channel::Alpha, {{0, 1}, {kLeave, 0, engine::Ease::Out}}});
  const std::vector<engine::Keyframe> sink{{0, 1}, {kLeave, 0.82f, engine::Ease::Out}};
  enter.tracks.push_back({&last_back, engine::Channel::ScaleX, sink});
  enter.tracks.push_back({&last_back, engine::Channel::ScaleY, sink});
  play_when_shown(glass, std::move(enter));
  game.glass = &glass;
  game.note = &build_banner(engine);

  // The row of the three ways on, each with its caption, the three captions on one line. Reset
  // and home breathe: their captions stand still beside them, shown with the other controls.
  GameObject& row_captions = engine.create("end_captions", Rect{0, 0, 1080, 1920});
  row_captions.set_active(false);
  game.more_end_controls.push_back(&row_captions);
  enter_when_shown(row_captions, 0.3f, 1, 20);
  GameObject& replay =
      icon_button(engine, "replay", Rect{390, 740, 300, 300}, "replay", kAmber, [&game] { game.Restart_Word(); });
  captions.add(caption_under(replay, "Replay", kEndCaptions, 320, 1, &row_captions).label(), TextId::CaptionPlayAgain);
  enter_when_shown(replay, 0.24f, 0, 0);
  game.replay = &replay;
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  GameObject& reset = icon_button(engine, "reset", Rect{120, 840, 200, 200}, "players", kLightPlum,
                                  [&to_play] { to_play.NextScene_Play(); });
  captions.add(caption_under(reset, "Players", kEndCaptions, 260, 1, &row_captions).label(), TextId::CaptionPlayers);
  auto& to_home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  GameObject& home = icon_button(engine, "home", Rect{760, 840, 200, 200}, "home", kLightPlum,
                                 [&to_home] { to_home.NextScene_Home(); });
  captions.add(caption_under(home, "Home", kEndCaptions, 260, 1, &row_captions).label(), TextId::CaptionHome);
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
  backdrop.add_shape({kBackdrop});

  auto& game = holder(engine, "Off_word").add<game::Off_word>();
  auto& guide = holder(engine, "PassGuide").add<game::PassGuide>();
  auto& texts = holder(engine, "TranslateCard").add<i18n::TranslateCard>();
  auto& captions = holder(engine, "TranslateCaptions").add<i18n::TranslateCaptions>();
  game.black_background = &backdrop;
  GameObject& heading = label(engine, "number_player", Rect{60, 150, 960, 170}, "Player  1", text(110));
  game.number_player = heading.label();
  game.hidden_at_end.push_back(&heading);
  guide.game = &game;

  const Card card = build_card(engine, game, guide, texts);
  build_card_controls(engine, game, guide, card.card, card.face);
  build_pass_hint(engine, guide, texts);

  // The reveal flash: the card's face showing in the card's middle lights it for a moment.
  GameObject& flash = picture(engine, "vantrel_glass", Rect{90, 470, 900, 900}, "flash");
  flash.set_active(false);
  GameObject& flash_area = engine.create("Collider", Rect{440, 770, 200, 200});
  flash_area.add_contact_area();
  flash_area.add<game::Collider>().vantrel_glass = &flash;

  build_end_of_game(engine, game, captions);

  GameObject& hint = engine.create("text_back_button", Rect{90, 1770, 900, 140});
  hint.add_shape({kLightPlum, 70});
  auto& hint_text = label(hint, "text_back", Rect{120, 1770, 840, 140}, "Press again to return to start", text(46));
  hint.set_active(false);
  game.text_back_button = &hint;
  holder(engine, "TranslateBackText").add<i18n::TranslateBackText>().text_back = hint_text.label();

  game.next_sound = sound(engine, "next_sound", "chime").sound();
  game.flip_sound = sound(engine, "flip_sound", "flip").sound();
  game.lock_sound = sound(engine, "lock_sound", "end").sound();
  build_reveal_and_timer(engine, game, captions);
}

}  // namespace vantrel::scenes
