#pragma once

// The device's interface language as the platform reports it. The twelve supported members are
// listed first; which rows of texts each one selects, and in what order the rows are tested, is
// the language table's (platform/languages.h). The specific Chinese scripts, an undetermined
// language and any other language are distinct values.

#include <string_view>

namespace vantrel::platform {

enum class DeviceLanguage {
  English,
  Spanish,
  German,
  Italian,
  French,
  Russian,
  Romanian,
  Turkish,
  Ukrainian,
  Portuguese,
  Chinese,
  Catalan,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,  // undetermined
  Other,  // any language outside the table
};

// Maps a language tag as desktops and browsers report it ("pt-BR", "zh-Hant", "de_DE.UTF-8") to
// a DeviceLanguage. Region and script suffixes are honoured for Chinese: Hans, CN and SG are
// Simplified; Hant, TW, HK and MO are Traditional; a bare "zh" is the generic Chinese value.
DeviceLanguage language_from_tag(std::string_view tag);

// The short tag of a language ("en", "zh-Hans", "und"; "other" for Other).
std::string_view language_tag(DeviceLanguage language);

}  // namespace vantrel::platform
