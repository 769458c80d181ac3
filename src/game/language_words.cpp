/*
 * Turns a device language into a pointer into the constant table, so callers have nothing to free.
 */
#include "game/language_words.h"

#include "i18n/language_rows.h"

namespace vantrel::game {

const LanguageWords* language_words(platform::DeviceLanguage language) {
  const std::optional<std::size_t> row = i18n::row_of(language);
  return row ? &kLanguageWords[*row] : nullptr;
}

}  // namespace vantrel::game
