// "Words", the players' own words: the title and a way back to "Play", the switch between the
// built-in words and the own words, the text field with its add control, the reason of a refusal,
// the list in pages with a remove control per word, and the back key to "Play".

#include <string>
#include <vector>

#include "game/OwnWords.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr float kListTop = 850;
constexpr float kRowHeight = 140;
// The smallest controls: 44 CSS px on a phone 360 px wide, where the layout's 1080 px are 360.
constexpr float kSmallControl = 136;
constexpr float kRowGap = 12;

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

void build_list(Engine& engine, game::OwnWords& words) {
  // The objects of each row that are named after the entry they show, kept for the renaming.
  struct RowNames {
    GameObject* word = nullptr;
    GameObject* remove = nullptr;
  };
  std::vector<RowNames> names(game::OwnWords::kPageSize);
  for (std::size_t i = 0; i < game::OwnWords::kPageSize; ++i) {
    const float y = kListTop + static_cast<float>(i) * (kRowHeight + kRowGap);
    GameObject& row = engine.create("own_word_row_" + std::to_string(i + 1), Rect{90, y, 900, kRowHeight});
    row.add_shape({kPlum, 30});
    // Forty wide letters still fit on one line.
    engine::TextStyle style = text(56, kCream, false, engine::TextAlign::Left);
    style.min_scale = 0.3f;
    GameObject& word = label(row, "own_word_" + std::to_string(i + 1), Rect{130, y, 690, kRowHeight}, "", style);
    GameObject& remove =
        icon_button(row, "RemoveWord_" + std::to_string(i + 1), Rect{840, y + 2, kSmallControl, kSmallControl},
                    "cross_dark", kCoral, [&words, i] { words.RemoveWord(i); });
    names[i] = {&word, &remove};
    row.set_active(false);
    words.rows[i] = &row;
    words.row_words[i] = word.label();
  }
  // Renames a row's objects after the entry they show.
  words.number_row = [names = std::move(names)](std::size_t row, std::size_t number) {
    if (row >= names.size()) return;
    const std::string n = std::to_string(number);
    names[row].word->set_name("own_word_" + n);
    names[row].remove->set_name("RemoveWord_" + n);
  };
}

void build_pager(Engine& engine, game::OwnWords& words) {
  const float y = kListTop + static_cast<float>(game::OwnWords::kPageSize) * (kRowHeight + kRowGap) + 8;
  GameObject& pager = engine.create("words_pager", Rect{90, y, 900, kSmallControl});
  icon_button(pager, "WordsPrevious", Rect{90, y, kSmallControl, kSmallControl}, "arrow_left", kLightPlum,
              [&words] { words.WordsPrevious(); });
  words.words_page = label(pager, "words_page", Rect{240, y, 600, kSmallControl}, "1 / 1", text(56, kLilac)).label();
  icon_button(pager, "WordsNext", Rect{990 - kSmallControl, y, kSmallControl, kSmallControl}, "arrow_right", kLightPlum,
              [&words] { words.WordsNext(); });
  pager.set_active(false);
  words.pager = &pager;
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
  build_pager(engine, words);
  holder(engine, "ReturnToPlay").add<shell::ReturnToPlay>();
}

}  // namespace vantrel::scenes
