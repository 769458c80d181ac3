/*
 * Fills the language screen's two labels in the device language and marks the stored choice; a
 * button press then stores a new one. The setting is the link between the two steps: choose writes
 * it and loads the scene, and start reads it back on entry.
 */
#include "i18n/ChooseLanguage.h"

#include <string>

#include "i18n/language_rows.h"
#include "platform/language_choice.h"

namespace vantrel::i18n {
namespace {

struct Row {
  std::string_view title;
  std::string_view device;
};

constexpr std::array<Row, 12> kRows = {{
    {"Language", "Device language"},  // English
    {"Idioma", "Idioma del dispositivo"},  // Spanish
    {"Sprache", "Gerätesprache"},  // German
    {"Lingua", "Lingua del dispositivo"},  // Italian
    {"Langue", "Langue de l’appareil"},  // French
    {"Язык", "Язык устройства"},  // Russian
    {"Limba", "Limba dispozitivului"},  // Romanian
    {"Dil", "Cihazın dili"},  // Turkish
    {"Мова", "Мова пристрою"},  // Ukrainian
    {"Idioma", "Idioma do dispositivo"},  // Portuguese
    {"語言", "裝置語言"},  // Chinese
    {"Idioma", "Idioma del dispositiu"},  // Catalan
}};

}  // namespace

// The index is the stored choice value, one ahead of the row index in kRows: German is row 2 there
// and entry 3 here, matching choose(3).
const std::array<LanguageOption, 13> kLanguageOptions = {{
    {"Lang_device", ""},
    {"Lang_en", "English"},
    {"Lang_es", "Español"},
    {"Lang_de", "Deutsch"},
    {"Lang_it", "Italiano"},
    {"Lang_fr", "Français"},
    {"Lang_ru", "Русский"},
    {"Lang_ro", "Română"},
    {"Lang_tr", "Türkçe"},
    {"Lang_uk", "Українська"},
    {"Lang_pt", "Português"},
    {"Lang_zh", "中文"},
    {"Lang_ca", "Català"},
}};

void ChooseLanguage::start() {
  platform::Services& s = services();
  apply_language_rows(s.device, kRows, [this](const Row& row) {
    text_translate_language->set_text(row.title);
    text_lang_device->set_text(row.device);
  });
  const int stored = s.settings.get_int(platform::kLanguageChoiceKey);
  // Stays 0, the device choice, when the stored value is rejected; a rejected value is logged only
  // if nonzero, since 0 is an ordinary setting.
  int chosen = 0;
  if (platform::chosen_language(stored)) {
    chosen = stored;
  } else if (stored != 0) {
    s.log.log(std::string(platform::kLanguageChoiceKey) + ": " + std::to_string(stored) + " is no choice; following the device");
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) marks[i]->set_active(static_cast<int>(i) == chosen);
  }
}

void ChooseLanguage::choose(int value) {
  // Stored before the load, because the screen's next start reads this setting to pick the mark.
  services().settings.set_int(platform::kLanguageChoiceKey, value);
  services().scenes.load("Language");
}

}  // namespace vantrel::i18n
