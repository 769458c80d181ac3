/*
 * Looks up the word list for a language tag and prints its texts, numbered from 0. The tag becomes
 * a device language first; if that has no list, the supported tags go to err and nothing to out.
 */
#include "frontends/headless/word_listing.h"

#include <string>

#include "frontends/common/script.h"
#include "game/language_words.h"
#include "platform/device_language.h"
#include "platform/languages.h"

namespace vantrel::headless {
int print_word_list(std::string_view tag, std::ostream& out, std::ostream& err) {
  const game::LanguageWords* entry = game::language_words(platform::language_from_tag(tag));
  if (!entry) {
    err << "vantrel-headless: no word list for the language \"" << tag << "\" (supported:";
    for (const platform::Language& language : platform::kLanguages) {
      // Chinese is offered under the plain tag zh, not the tag of its table row.
      err << ' ' << (language.language == platform::DeviceLanguage::Chinese ? "zh" : language.tag);
    }
    err << ")\n";
    return 2;
  }
  std::size_t index = 0;
  for (const std::string_view text : words::interned_texts(entry->list))
    out << index++ << '\t' << frontends::json_string(text) << '\n';
  out.flush();
  return 0;
}

}  // namespace vantrel::headless
