/*
 * Fills its label at start, unless the label is null or the id is still Count_, which has no
 * catalogue row.
 */
#include "i18n/TranslateText.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::i18n {

void TranslateText::start() {
  if (!target || id == TextId::Count_) return;
  apply_language_rows(services().device, [&](std::size_t row) { target->set_text(text(id, row)); });
}

}  // namespace vantrel::i18n
