#pragma once

// The language screen: one button per choice (follow the device, or one of the twelve
// languages), the current choice marked. A choice is stored and the screen is entered again, so
// that it shows itself in the new language at once; every other screen follows from its next
// entry.

#include <array>
#include <string_view>

#include "platform/component.h"

namespace vantrel::i18n {

class ChooseLanguage final : public platform::Component {
 public:
  // The mark of each choice: [0] the device, [1] to [12] the languages in row order.
  std::array<platform::Object*, 13> marks{};
  platform::Label* text_translate_language = nullptr;  // the screen's title
  platform::Label* text_lang_device = nullptr;         // the caption of the device choice

  void start() override;
  // value: 0 for the device, 1 to 12 for a language (platform/language_choice.h).
  void choose(int value);

  void Lang_device() { choose(0); }
  void Lang_en() { choose(1); }
  void Lang_es() { choose(2); }
  void Lang_de() { choose(3); }
  void Lang_it() { choose(4); }
  void Lang_fr() { choose(5); }
  void Lang_ru() { choose(6); }
  void Lang_ro() { choose(7); }
  void Lang_tr() { choose(8); }
  void Lang_uk() { choose(9); }
  void Lang_pt() { choose(10); }
  void Lang_zh() { choose(11); }
  void Lang_ca() { choose(12); }
};

// The object names of the choices in the order of `marks`, and each language's own name.
struct LanguageOption {
  std::string_view button;
  std::string_view own_name;  // empty for the device choice, whose caption is translated
};
extern const std::array<LanguageOption, 13> kLanguageOptions;

}  // namespace vantrel::i18n
