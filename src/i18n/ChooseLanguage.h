#pragma once

// The language screen: one button per choice (follow the device, or one of the languages of
// platform/languages.h), the current choice marked. A choice is stored and the screen is entered
// again, so that it shows itself in the new language at once; every other screen follows from
// its next entry.

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/languages.h"

namespace vantrel::i18n {

class ChooseLanguage final : public platform::Component {
 public:
  // The object name of the device choice; each language's button is named in the language table.
  static constexpr std::string_view kDeviceButton = "Lang_device";

  // The mark of each choice: [0] the device, [1 + i] row i of the language table.
  std::array<platform::Object*, platform::kLanguageCount + 1> marks{};
  platform::Label* text_translate_language = nullptr;  // the screen's title
  platform::Label* text_lang_device = nullptr;  // the caption of the device choice

  void start() override;
  // value: 0 for the device, else a language's stored value (platform/language_choice.h).
  void choose(int value);
  // The choice of a language of the table.
  void choose_language(platform::DeviceLanguage language);

  void Lang_device() { choose(0); }
  void Lang_en() { choose_language(platform::DeviceLanguage::English); }
  void Lang_es() { choose_language(platform::DeviceLanguage::Spanish); }
  void Lang_de() { choose_language(platform::DeviceLanguage::German); }
  void Lang_it() { choose_language(platform::DeviceLanguage::Italian); }
  void Lang_fr() { choose_language(platform::DeviceLanguage::French); }
  void Lang_ru() { choose_language(platform::DeviceLanguage::Russian); }
  void Lang_ro() { choose_language(platform::DeviceLanguage::Romanian); }
  void Lang_tr() { choose_language(platform::DeviceLanguage::Turkish); }
  void Lang_uk() { choose_language(platform::DeviceLanguage::Ukrainian); }
  void Lang_pt() { choose_language(platform::DeviceLanguage::Portuguese); }
  void Lang_zh() { choose_language(platform::DeviceLanguage::Chinese); }
  void Lang_ca() { choose_language(platform::DeviceLanguage::Catalan); }
  void Lang_zh_hans() { choose_language(platform::DeviceLanguage::ChineseSimplified); }
};

}  // namespace vantrel::i18n
