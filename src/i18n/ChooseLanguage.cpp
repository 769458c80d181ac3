/*
 * Builds the language screen from the stored choice: start() writes the two captions, then sets
 * the marks. A press only stores a value and loads the scene again, so it is the next start() that
 * moves the mark.
 */
#include "i18n/ChooseLanguage.h"

#include <optional>
#include <string>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/language_choice.h"

namespace vantrel::i18n {

void ChooseLanguage::start() {
  platform::Services& s = services();
  apply_language_rows(s.device, [this](std::size_t row) {
    text_translate_language->set_text(text(TextId::LanguageTitle, row));
    text_lang_device->set_text(text(TextId::DeviceLanguageChoice, row));
  });
  const int stored = s.settings.get_int(platform::kLanguageChoiceKey);
  const std::optional<platform::DeviceLanguage> chosen = platform::chosen_language(stored);
  // 0 is the device choice, so only other values that give no language are logged. The setting
  // itself is left as it was, and the device's mark is lit below.
  if (!chosen && stored != 0) {
    s.log.log(std::string(platform::kLanguageChoiceKey) + ": " + std::to_string(stored) +
              " is no choice; following the device");
  }
  if (marks[0]) marks[0]->set_active(!chosen);
  for (std::size_t i = 0; i < platform::kLanguageCount; ++i) {
    // Slot 0 belongs to the device, so each row sits one slot later: row 2 of the table is shown
    // by marks[3].
    if (marks[i + 1]) marks[i + 1]->set_active(chosen && platform::kLanguages[i].choice == stored);
  }
}

void ChooseLanguage::choose(int value) {
  services().settings.set_int(platform::kLanguageChoiceKey, value);
  // The value must be stored before this load, because start() reads it back from the settings.
  services().scenes.load("Language");
}

void ChooseLanguage::choose_language(platform::DeviceLanguage language) {
  choose(platform::language_choice_value(language));
}

}  // namespace vantrel::i18n
