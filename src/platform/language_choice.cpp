/*
 * Converts the stored setting to a language and back by scanning the language table, where the
 * first matching row decides.
 */
#include "platform/language_choice.h"

#include "platform/languages.h"

namespace vantrel::platform {

std::optional<DeviceLanguage> chosen_language(int stored) {
  for (const Language& row : kLanguages) {
    if (row.choice == stored) return row.language;
  }
  return std::nullopt;
}

int language_choice_value(DeviceLanguage language) {
  for (const Language& row : kLanguages) {
    if (row.language == language) return row.choice;
  }
  return 0;
}

}  // namespace vantrel::platform
