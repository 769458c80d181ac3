#pragma once

// A catalogue with a thirteenth language, as adding one would make it: the language table with
// one more row (Simplified Chinese, which the Chinese row then no longer answers) and a text
// table whose rows carry one more column.

#include <array>
#include <cstddef>

#include "i18n/text_table.h"
#include "platform/languages.h"

namespace vantrel::testing::thirteen {

using platform::DeviceLanguage;
using platform::Language;

consteval std::array<Language, 13> with_simplified_chinese() {
  std::array<Language, 13> table{};
  for (std::size_t i = 0; i < platform::kLanguageCount; ++i) table[i] = platform::kLanguages[i];
  table[10].selected_by = {DeviceLanguage::Chinese, DeviceLanguage::ChineseTraditional};
  table[12] = {DeviceLanguage::ChineseSimplified,
               {DeviceLanguage::ChineseSimplified},
               13,
               "Lang_zh_Hans",
               "简体中文",
               "zh-Hans"};
  return table;
}

inline constexpr std::array<Language, 13> kLanguages = with_simplified_chinese();
static_assert(platform::languages_are_sound(kLanguages));

enum class Text { Play, Done, Count_ };
using Table = i18n::TextTable<Text, kLanguages, static_cast<std::size_t>(Text::Count_)>;

inline constexpr i18n::Translator en{DeviceLanguage::English}, es{DeviceLanguage::Spanish}, de{DeviceLanguage::German},
    it{DeviceLanguage::Italian}, fr{DeviceLanguage::French}, ru{DeviceLanguage::Russian}, ro{DeviceLanguage::Romanian},
    tr{DeviceLanguage::Turkish}, uk{DeviceLanguage::Ukrainian}, pt{DeviceLanguage::Portuguese},
    zh{DeviceLanguage::Chinese}, ca{DeviceLanguage::Catalan}, zh_hans{DeviceLanguage::ChineseSimplified};

inline constexpr Table::Row kPlayRow =
    Table::row(Text::Play, en("Play"), es("Jugar"), de("Spielen"), it("Gioca"), fr("Jouer"), ru("Играть"), ro("Joacă"),
               tr("Oyna"), uk("Грати"), pt("Jogar"), zh("進入遊戲"), ca("Juga"), zh_hans("进入游戏"));

}  // namespace vantrel::testing::thirteen
