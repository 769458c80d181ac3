#pragma once

// The one table of the word list each language deals (a field of the game controller). The game
// controller picks from it by the language-row rule, with the word for a player from the text
// catalogue, and the driver's --list-words prints the list it names.

#include <array>
#include <memory>
#include <string_view>

#include "game/Off_word.h"
#include "game/words/catalogue.h"
#include "platform/device_language.h"
#include "platform/languages.h"

namespace vantrel::game {

struct LanguageWords {
  platform::DeviceLanguage language;
  words::ListLanguage list;
  std::shared_ptr<const words::WordList> Off_word::*field;  // the controller's copy of that list
};

// In the row order of platform::kLanguages. Chinese deals its own words, in traditional
// characters like its texts.
inline constexpr std::array<LanguageWords, platform::kLanguageCount> kLanguageWords = {{
    {platform::DeviceLanguage::English, words::ListLanguage::English, &Off_word::words_english},
    {platform::DeviceLanguage::Spanish, words::ListLanguage::Spanish, &Off_word::words_spanish},
    {platform::DeviceLanguage::German, words::ListLanguage::German, &Off_word::words_german},
    {platform::DeviceLanguage::Italian, words::ListLanguage::Italian, &Off_word::words_italian},
    {platform::DeviceLanguage::French, words::ListLanguage::French, &Off_word::words_french},
    {platform::DeviceLanguage::Russian, words::ListLanguage::Russian, &Off_word::words_russian},
    {platform::DeviceLanguage::Romanian, words::ListLanguage::Romanian, &Off_word::words_romanian},
    {platform::DeviceLanguage::Turkish, words::ListLanguage::Turkish, &Off_word::words_turkish},
    {platform::DeviceLanguage::Ukrainian, words::ListLanguage::Ukrainian, &Off_word::words_ukranian},
    {platform::DeviceLanguage::Portuguese, words::ListLanguage::Portuguese, &Off_word::words_portuguese},
    {platform::DeviceLanguage::Chinese, words::ListLanguage::ChineseTraditional, &Off_word::words_chinese_traditional},
    {platform::DeviceLanguage::Catalan, words::ListLanguage::Catalan, &Off_word::words_catalan},
    {platform::DeviceLanguage::ChineseSimplified, words::ListLanguage::ChineseSimplified,
     &Off_word::words_chinese_simplified},
}};

constexpr bool in_row_order() {
  for (std::size_t i = 0; i < kLanguageWords.size(); ++i) {
    if (kLanguageWords[i].language != platform::kLanguages[i].language) return false;
  }
  return true;
}
static_assert(in_row_order(), "kLanguageWords must follow the language table");

// The entry a device language deals from, by the language-row rule; nullptr when none matches.
const LanguageWords* language_words(platform::DeviceLanguage language);

}  // namespace vantrel::game
