#include "frontends/headless/word_listing.h"

#include <optional>
#include <string>

#include "frontends/common/script.h"
#include "game/words/catalogue.h"
#include "platform/device_language.h"

namespace vantrel::headless {
namespace {

using platform::DeviceLanguage;
using words::ListLanguage;

// The list the game controller picks for each supported language; Chinese deals the English words.
std::optional<ListLanguage> list_for(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::English: return ListLanguage::English;
    case DeviceLanguage::Spanish: return ListLanguage::Spanish;
    case DeviceLanguage::German: return ListLanguage::German;
    case DeviceLanguage::Italian: return ListLanguage::Italian;
    case DeviceLanguage::French: return ListLanguage::French;
    case DeviceLanguage::Russian: return ListLanguage::Russian;
    case DeviceLanguage::Romanian: return ListLanguage::Romanian;
    case DeviceLanguage::Turkish: return ListLanguage::Turkish;
    case DeviceLanguage::Ukrainian: return ListLanguage::Ukrainian;
    case DeviceLanguage::Portuguese: return ListLanguage::Portuguese;
    case DeviceLanguage::Chinese: return ListLanguage::English;
    case DeviceLanguage::Catalan: return ListLanguage::Catalan;
    default: return std::nullopt;
  }
}

}  // namespace

int print_word_list(std::string_view tag, std::ostream& out, std::ostream& err) {
  const auto list = list_for(platform::language_from_tag(tag));
  if (!list) {
    err << "vantrel-headless: no word list for the language \"" << tag
        << "\" (supported: en es de it fr ru ro tr uk pt zh ca)\n";
    return 2;
  }
  std::size_t index = 0;
  for (const std::string_view text : words::interned_texts(*list)) out << index++ << '\t' << frontends::json_string(text) << '\n';
  out.flush();
  return 0;
}

}  // namespace vantrel::headless
