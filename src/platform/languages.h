#pragma once

// The one table of the languages the game speaks, in row order: the order in which every
// localized component tests them, the order of the columns of the text catalogue and of the
// buttons of the language screen. A new language is a new row here and a new column in the
// catalogue (i18n/texts/); see docs/architecture.md.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/device_language.h"

namespace vantrel::platform {

// A set of device languages, small enough to sit in a constant table.
class LanguageSet {
  static_assert(static_cast<unsigned>(DeviceLanguage::Other) < 32, "one bit per DeviceLanguage");

 public:
  constexpr LanguageSet() = default;
  constexpr LanguageSet(std::initializer_list<DeviceLanguage> languages) {
    for (DeviceLanguage language : languages) bits_ |= bit(language);
  }
  constexpr bool contains(DeviceLanguage language) const { return (bits_ & bit(language)) != 0; }
  constexpr bool overlaps(LanguageSet other) const { return (bits_ & other.bits_) != 0; }

 private:
  static constexpr std::uint32_t bit(DeviceLanguage language) {
    return std::uint32_t{1} << static_cast<unsigned>(language);
  }
  std::uint32_t bits_ = 0;
};

struct Language {
  DeviceLanguage language;  // the row's own language: what a choice of it answers for the device
  LanguageSet selected_by;  // the device languages whose texts are this row's
  int choice;  // its value of the stored setting language_choice (0 is the device)
  std::string_view button;  // the object name of its button on the language screen
  std::string_view own_name;  // its name in itself, the caption of that button
  std::string_view tag;  // its BCP 47 tag, the language of the texts (the page's lang)
};

// The Chinese row is in traditional characters and answers a bare "zh" and the Traditional
// script; Simplified Chinese (zh-Hans, zh-CN, zh-SG) has a row of its own, the last, so that the
// stored values of the first twelve stay as they were.
inline constexpr std::array<Language, 13> kLanguages = {{
    {DeviceLanguage::English, {DeviceLanguage::English}, 1, "Lang_en", "English", "en"},
    {DeviceLanguage::Spanish, {DeviceLanguage::Spanish}, 2, "Lang_es", "Español", "es"},
    {DeviceLanguage::German, {DeviceLanguage::German}, 3, "Lang_de", "Deutsch", "de"},
    {DeviceLanguage::Italian, {DeviceLanguage::Italian}, 4, "Lang_it", "Italiano", "it"},
    {DeviceLanguage::French, {DeviceLanguage::French}, 5, "Lang_fr", "Français", "fr"},
    {DeviceLanguage::Russian, {DeviceLanguage::Russian}, 6, "Lang_ru", "Русский", "ru"},
    {DeviceLanguage::Romanian, {DeviceLanguage::Romanian}, 7, "Lang_ro", "Română", "ro"},
    {DeviceLanguage::Turkish, {DeviceLanguage::Turkish}, 8, "Lang_tr", "Türkçe", "tr"},
    {DeviceLanguage::Ukrainian, {DeviceLanguage::Ukrainian}, 9, "Lang_uk", "Українська", "uk"},
    {DeviceLanguage::Portuguese, {DeviceLanguage::Portuguese}, 10, "Lang_pt", "Português", "pt"},
    {DeviceLanguage::Chinese,
     {DeviceLanguage::Chinese, DeviceLanguage::ChineseTraditional},
     11,
     "Lang_zh",
     "繁體中文",
     "zh-Hant"},
    {DeviceLanguage::Catalan, {DeviceLanguage::Catalan}, 12, "Lang_ca", "Català", "ca"},
    {DeviceLanguage::ChineseSimplified, {DeviceLanguage::ChineseSimplified}, 13, "Lang_zh_hans", "简体中文", "zh-Hans"},
}};

// A table is sound when every row is selected by its own language, no device language selects
// two rows (so a steady answer applies one row), and every row has a stored value of its own
// that is not the device's 0.
template <std::size_t N>
constexpr bool languages_are_sound(const std::array<Language, N>& languages) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!languages[i].selected_by.contains(languages[i].language) || languages[i].choice <= 0) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (languages[i].selected_by.overlaps(languages[j].selected_by)) return false;
      if (languages[i].choice == languages[j].choice || languages[i].button == languages[j].button) return false;
    }
  }
  return true;
}
static_assert(languages_are_sound(kLanguages));

inline constexpr std::size_t kLanguageCount = kLanguages.size();

}  // namespace vantrel::platform
