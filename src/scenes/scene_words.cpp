// "Words", the players' own words: the title and a way back to "Play", the switch between the
// built-in words and the own words, the text field with its add control, the reason of a refusal,
// the list in pages with a remove control per word, and the back key to "Play".

#include "game/OwnWords.h"
#include "scenes/app.h"
#include "scenes/paged_list.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

// The switch: a pill whose two looks (off: knob left, plum; on: knob right, teal) are children.
GameObject& build_switch(Engine& engine, game::OwnWords& words) {
  const Rect r{790, 270, 200, 120};
  GameObject& use = engine.create("UseOwnWords", r);
  use.add_button([&words] { words.UseOwnWords(); });
  const float knob = r.h - 24;
  GameObject& off = use.add_child("UseOwnWords_off", r);
  off.add_shape({kLightPlum, r.h / 2});
  off.add_child("UseOwnWords_off_knob", Rect{r.x + 12, r.y + 12, knob, knob}).add_shape({kLilac, knob / 2});
  GameObject& on = use.add_child("UseOwnWords_on", r);
  on.add_shape({kTeal, r.h / 2});
  on.add_child("UseOwnWords_on_knob", Rect{r.x + r.w - 12 - knob, r.y + 12, knob, knob}).add_shape({kNight, knob / 2});
  words.use_off = &off;
  words.use_on = &on;
  return use;
}

// The words in pages, a remove control each.
void build_list(Engine& engine, game::OwnWords& words) {
  // Forty wide letters still fit on one line.
  engine::TextStyle style = text(56, kCream, false, engine::TextAlign::Left);
  style.min_scale = 0.3f;
  PagedList list = build_paged_list(
      engine,
      {.rows = game::OwnWords::kPageSize,
       .row = "own_word_row_",
       .entry = "own_word_",
       .entry_width = 690,
       .entry_style = style,
       .controls = {{"RemoveWord_", 840, "cross_dark", kCoral, [&words](std::size_t row) { words.RemoveWord(row); }}},
       .pager = "words_pager",
       .previous = "WordsPrevious",
       .page = "words_page",
       .next = "WordsNext",
       .on_previous = [&words] { words.WordsPrevious(); },
       .on_next = [&words] { words.WordsNext(); }});
  for (std::size_t i = 0; i < game::OwnWords::kPageSize; ++i) {
    words.rows[i] = list.rows[i];
    words.row_words[i] = list.entries[i]->label();
  }
  words.number_row = std::move(list.number_row);
  words.words_page = list.page->label();
  words.pager = list.pager;
}

}  // namespace

void build_words(Engine& engine) {
  background(engine);
  music_object(engine);

  auto& words = holder(engine, "OwnWords").add<game::OwnWords>();
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  icon_button(engine, "NextScene_Play", Rect{50, 70, 150, 150}, "back", kLightPlum,
              [&to_play] { to_play.NextScene_Play(); });
  picture(engine, "words_picture", Rect{880, 80, 130, 130}, "words");
  words.text_translate_words =
      label(engine, "text_translate_words", Rect{220, 70, 640, 150}, "My words", text(80)).label();

  engine::TextStyle caption = text(52, kCream, true, engine::TextAlign::Left);
  caption.min_scale = 0.6f;
  words.text_use_own_words =
      label(engine, "text_use_own_words", Rect{90, 260, 680, 140}, "Play with my words", caption).label();
  build_switch(engine, words);

  GameObject& entry = text_field(engine, "word_entry", Rect{90, 450, 730, 150}, "New word");
  words.word_entry = entry.text_field();
  words.word_entry_hint = entry.children().front()->label();
  entry.text_field()->on_submit = [&words] { words.AddWord(); };
  icon_button(engine, "AddWord", Rect{840, 455, 150, 140}, "plus_dark", kAmber, [&words] { words.AddWord(); });

  engine::TextStyle message = text(44, kCoral, false);
  message.min_scale = 0.6f;
  words.words_message = label(engine, "words_message", Rect{90, 615, 900, 110}, "", message).label();
  engine::TextStyle notice = text(44, kLilac, false);
  notice.min_scale = 0.6f;
  words.words_notice = label(engine, "words_notice", Rect{90, 725, 900, 110}, "", notice).label();

  build_list(engine, words);
  holder(engine, "ReturnToPlay").add<shell::ReturnToPlay>();
}

}  // namespace vantrel::scenes
