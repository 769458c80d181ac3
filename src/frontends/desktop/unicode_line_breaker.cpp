/*
 * Runs libunibreak over UTF-8 text and turns its results into one LineBreak per byte, where entry
 * i tells of a break after byte i.
 */
#include "frontends/desktop/unicode_line_breaker.h"

#include <linebreak.h>

#include <mutex>

namespace vantrel::desktop {

UnicodeLineBreaker::UnicodeLineBreaker() {
  // The library's set-up runs once per process, however many breakers are made and on whichever
  // threads.
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
}

void UnicodeLineBreaker::breaks(std::string_view text, std::vector<frontends::LineBreak>& out) const {
  out.assign(text.size(), frontends::LineBreak::None);
  if (text.empty()) return;
  std::vector<char> found(text.size());
  // No language: ambiguous characters such as the middle dot take their Western class.
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, found.data());
  // Other results, such as for bytes inside a character, stay None.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (found[i] == LINEBREAK_MUSTBREAK) out[i] = frontends::LineBreak::Mandatory;
    if (found[i] == LINEBREAK_ALLOWBREAK) out[i] = frontends::LineBreak::Allowed;
  }
}

}  // namespace vantrel::desktop
