/*
 * Returns the first table entry that i18n::selects accepts, as a pointer into the constant table
 * that callers need not free.
 */
#include "game/language_words.h"

namespace vantrel::game {

const LanguageWords* language_words(platform::DeviceLanguage language) {
  for (std::size_t i = 0; i < kLanguageWords.size(); ++i) {
    if (i18n::selects(language, kLanguageWords[i].language)) return &kLanguageWords[i];
  }
  return nullptr;
}

}  // namespace vantrel::game
