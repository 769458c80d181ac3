/*
 * Fills a card's labels at start. Each label is checked on its own, so a scene may leave some null
 * and the others are still written.
 */
#include "i18n/TranslateCard.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::i18n {

void TranslateCard::start() {
  apply_language_rows(services().device, [&](std::size_t row) {
    if (word_caption) word_caption->set_text(text(TextId::WordCaption, row));
    if (word_hint) word_hint->set_text(text(TextId::WordHint, row));
    if (vantrel_title) vantrel_title->set_text(text(TextId::TitleName, row));
    if (vantrel_caption) vantrel_caption->set_text(text(TextId::VantrelCaption, row));
    if (pass_device) pass_device->set_text(text(TextId::PassDevice, row));
  });
}

}  // namespace vantrel::i18n
