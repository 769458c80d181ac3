/*
 * Writes each listed caption at start and skips null labels, so captions must be added before
 * start() runs.
 */
#include "i18n/TranslateCaptions.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::i18n {

void TranslateCaptions::start() {
  apply_language_rows(services().device, [&](std::size_t row) {
    for (const auto& [label, id] : captions) {
      if (label) label->set_text(text(id, row));
    }
  });
}

}  // namespace vantrel::i18n
