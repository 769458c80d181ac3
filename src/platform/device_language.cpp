/*
 * Turns locale and browser tags into language values and back through one table of primary
 * subtags. A tag is lowercased, cut and split at its first dash; the primary part picks the row,
 * and the remainder matters only for Chinese, where it is searched for a script or region.
 */
#include "platform/device_language.h"

#include <array>
#include <cctype>
#include <string>

namespace vantrel::platform {
namespace {

struct Row {
  std::string_view tag;
  DeviceLanguage language;
};

constexpr std::array<Row, 12> kSupported{{
    {"en", DeviceLanguage::English},
    {"es", DeviceLanguage::Spanish},
    {"de", DeviceLanguage::German},
    {"it", DeviceLanguage::Italian},
    {"fr", DeviceLanguage::French},
    {"ru", DeviceLanguage::Russian},
    {"ro", DeviceLanguage::Romanian},
    {"tr", DeviceLanguage::Turkish},
    {"uk", DeviceLanguage::Ukrainian},
    {"pt", DeviceLanguage::Portuguese},
    {"zh", DeviceLanguage::Chinese},
    {"ca", DeviceLanguage::Catalan},
}};

std::string lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese subtags: a script (Hans, Hant) or a region that implies one.
DeviceLanguage chinese_variant(const std::string& rest) {
  // Subtags are tried from left to right and the first known one decides, so "hant-cn" gives
  // Traditional because the script precedes the region. Unknown parts are skipped.
  std::size_t pos = 0;
  while (pos < rest.size()) {
    const std::size_t end = rest.find('-', pos);
    const std::string part = rest.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (part == "hans" || part == "cn" || part == "sg") return DeviceLanguage::ChineseSimplified;
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return DeviceLanguage::ChineseTraditional;
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return DeviceLanguage::Chinese;
}

}  // namespace

DeviceLanguage language_from_tag(std::string_view tag) {
  // POSIX locales look like "pt_BR.UTF-8@euro": drop the encoding and modifier, unify separators.
  std::string text = lower(tag.substr(0, tag.find_first_of(".@")));
  for (char& c : text)
    if (c == '_') c = '-';
  if (text.empty() || text == "und" || text == "c" || text == "posix") return DeviceLanguage::Unknown;
  const std::size_t dash = text.find('-');
  const std::string primary = text.substr(0, dash);
  // Without the check, npos + 1 would wrap to 0 and the remainder would be the whole tag.
  const std::string rest = dash == std::string::npos ? std::string() : text.substr(dash + 1);
  for (const Row& row : kSupported) {
    if (primary != row.tag) continue;
    return row.language == DeviceLanguage::Chinese ? chinese_variant(rest) : row.language;
  }
  return DeviceLanguage::Other;
}

std::string_view language_tag(DeviceLanguage language) {
  // The table holds only generic Chinese, so both script variants fall through to the switch.
  for (const Row& row : kSupported)
    if (row.language == language) return row.tag;
  switch (language) {
    case DeviceLanguage::ChineseSimplified: return "zh-Hans";
    case DeviceLanguage::ChineseTraditional: return "zh-Hant";
    case DeviceLanguage::Unknown: return "und";
    default: return "other";
  }
}

}  // namespace vantrel::platform
