#pragma once

// The one table of what each language deals: its word list (a field of the game controller) and
// its word for a player. The game controller picks from it by the language-row rule, and the
// driver's --list-words prints the list it names.

#include <array>
#include <memory>

#include "game/Off_word.h"
#include "game/words/catalogue.h"
#include "i18n/language_rows.h"
#include "platform/device_language.h"

namespace vantrel::game {

struct LanguageWords {
  platform::DeviceLanguage language;
  words::ListLanguage list;
  std::shared_ptr<const words::WordList> Off_word::*field;  // the controller's copy of that list
  const char* player_word;
};

// In the row order of i18n::kRowLanguages. Chinese deals the English words.
inline constexpr std::array<LanguageWords, 12> kLanguageWords = {{
    {platform::DeviceLanguage::English, words::ListLanguage::English, &Off_word::words_english, "Player"},
    {platform::DeviceLanguage::Spanish, words::ListLanguage::Spanish, &Off_word::words_spanish, "Jugador"},
    {platform::DeviceLanguage::German, words::ListLanguage::German, &Off_word::words_german, "Spieler"},
    {platform::DeviceLanguage::Italian, words::ListLanguage::Italian, &Off_word::words_italian, "Giocatore"},
    {platform::DeviceLanguage::French, words::ListLanguage::French, &Off_word::words_french, "Joueur"},
    {platform::DeviceLanguage::Russian, words::ListLanguage::Russian, &Off_word::words_russian, "игрок"},
    {platform::DeviceLanguage::Romanian, words::ListLanguage::Romanian, &Off_word::words_romanian, "Jucător"},
    {platform::DeviceLanguage::Turkish, words::ListLanguage::Turkish, &Off_word::words_turkish, "oyuncu"},
    {platform::DeviceLanguage::Ukrainian, words::ListLanguage::Ukrainian, &Off_word::words_ukranian, "Гравець"},
    {platform::DeviceLanguage::Portuguese, words::ListLanguage::Portuguese, &Off_word::words_portuguese, "Jogador"},
    {platform::DeviceLanguage::Chinese, words::ListLanguage::English, &Off_word::words_english, "播放器"},
    {platform::DeviceLanguage::Catalan, words::ListLanguage::Catalan, &Off_word::words_catalan, "Jugador"},
}};

constexpr bool in_row_order() {
  for (std::size_t i = 0; i < kLanguageWords.size(); ++i) {
    if (kLanguageWords[i].language != i18n::kRowLanguages[i]) return false;
  }
  return true;
}
static_assert(in_row_order(), "kLanguageWords must follow the language rows");

// The entry a device language deals from, by the language-row rule; nullptr when none matches.
const LanguageWords* language_words(platform::DeviceLanguage language);

}  // namespace vantrel::game
