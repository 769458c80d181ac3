#pragma once

// The columns of the catalogue: one key per language, in the order of the language table
// (platform/languages.h). `en("...")` is a text's English translation; a row must hold one of
// each, in this order, or it does not compile.

#include "i18n/text_id.h"
#include "i18n/text_table.h"
#include "platform/languages.h"

namespace vantrel::i18n::texts {

using Table = TextTable<TextId, platform::kLanguages, kTextIdCount>;
using Row = Table::Row;

template <typename... Translations>
consteval Row row(TextId id, Translations... translations) {
  return Table::row(id, translations...);
}

using platform::DeviceLanguage;
inline constexpr Translator en{DeviceLanguage::English};
inline constexpr Translator es{DeviceLanguage::Spanish};
inline constexpr Translator de{DeviceLanguage::German};
inline constexpr Translator it{DeviceLanguage::Italian};
inline constexpr Translator fr{DeviceLanguage::French};
inline constexpr Translator ru{DeviceLanguage::Russian};
inline constexpr Translator ro{DeviceLanguage::Romanian};
inline constexpr Translator tr{DeviceLanguage::Turkish};
inline constexpr Translator uk{DeviceLanguage::Ukrainian};
inline constexpr Translator pt{DeviceLanguage::Portuguese};
inline constexpr Translator zh{DeviceLanguage::Chinese};  // traditional characters
inline constexpr Translator ca{DeviceLanguage::Catalan};
inline constexpr Translator zh_hans{DeviceLanguage::ChineseSimplified};  // simplified characters

}  // namespace vantrel::i18n::texts
