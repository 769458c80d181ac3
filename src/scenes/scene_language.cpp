// "Language", the language choice: a home button, the title, the choice of following the device
// and one button per language under its own name, the current choice marked, and the back key to
// "Main".

#include <cmath>

#include "i18n/ChooseLanguage.h"
#include "platform/languages.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

// A pill with its caption and a check mark at its right end, hidden at first. On a wide pill the
// caption keeps clear of the mark's place on both sides, so that it stays in the middle; on a
// narrow one it takes all the room the mark leaves.
TextButton choice_button(Engine& engine, std::string_view name, Rect rect, std::string text,
                         std::function<void()> on_press, platform::Object*& mark_slot, FitGroup group) {
  GameObject& o = engine.create(std::string(name), rect);
  o.add_shape({kLightPlum, rect.h / 2});
  o.add_button(std::move(on_press));
  // Whole reference pixels: a label's box is drawn unscaled only when its numbers are exact.
  const float side = std::round(rect.h * 0.62f);
  const float pad = std::round((rect.h - side) / 2);
  const float right = side + std::round(pad * 1.5f);
  const float inset = rect.w > 4 * rect.h ? right : std::round(pad * 1.4f);
  GameObject& caption =
      label(o, std::string(name) + "_text", Rect{rect.x + inset, rect.y, rect.w - inset - right, rect.h},
            std::move(text), grouped(theme::text(std::round(rect.h * 0.32f), kCream, true), group));
  GameObject* mark =
      &o.add_child(std::string(name) + "_mark", Rect{rect.x + rect.w - pad - side, rect.y + pad, side, side});
  mark->add_shape({kTeal, side / 2});
  const float icon_inset = std::round(side * 0.18f);
  picture(*mark, std::string(name) + "_mark_icon",
          Rect{mark->rect().x + icon_inset, mark->rect().y + icon_inset, side - 2 * icon_inset, side - 2 * icon_inset},
          "done");
  mark->set_active(false);
  mark_slot = mark;
  return {o, caption};
}

}  // namespace

void build_language(Engine& engine) {
  background(engine);
  music_object(engine);

  auto& choose = holder(engine, "ChooseLanguage").add<i18n::ChooseLanguage>();
  auto& home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  icon_button(engine, "NextScene_Home", Rect{50, 70, 150, 150}, "home", kLightPlum, [&home] { home.NextScene_Home(); });
  picture(engine, "language_picture", Rect{880, 80, 130, 130}, "language");
  choose.text_translate_language =
      label(engine, "text_translate_language", Rect{220, 70, 640, 150}, "Language", text(84)).label();

  const TextButton device = choice_button(
      engine, i18n::ChooseLanguage::kDeviceButton, Rect{90, 290, 900, 140}, "Device language",
      [&choose] { choose.Lang_device(); }, choose.marks[0], kNoGroup);
  choose.text_lang_device = device.caption.label();
  // The languages two a row, in the order of the language table.
  for (std::size_t i = 0; i < platform::kLanguageCount; ++i) {
    const platform::Language& language = platform::kLanguages[i];
    const std::size_t row = i / 2, column = i % 2;
    const Rect rect{90 + 470 * static_cast<float>(column), 490 + 175 * static_cast<float>(row), 430, 140};
    const int value = language.choice;
    choice_button(
        engine, language.button, rect, std::string(language.own_name), [&choose, value] { choose.choose(value); },
        choose.marks[i + 1], kLanguageNames);
  }
  holder(engine, "ReturnBack").add<shell::ReturnBack>();
}

}  // namespace vantrel::scenes
