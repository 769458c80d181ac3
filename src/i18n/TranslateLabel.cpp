/*
 * Writes one catalogue text into its label at start; a null label makes start() do nothing.
 */
#include "i18n/TranslateLabel.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::i18n {

void TranslateLabel::start() {
  if (!label) return;
  apply_language_rows(services().device, [&](std::size_t row) { label->set_text(text(text_id, row)); });
}

}  // namespace vantrel::i18n
