/*
 * Composes the invitation from two catalogue texts around store_url and passes it to the system
 * through Java objects, all inside the language rule's callback. With no matching row, no intent
 * is built or started.
 */
#include "i18n/Share.h"

#include <string>
#include <vector>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/intent.h"

namespace vantrel::i18n {

void Share::shareText() {
  // The invitation is the text before the link, the store page address, then the text after it.
  apply_language_rows(services().device, [this](std::size_t row) {
    // Nothing is inserted around the address, so any space beside it must come from the two texts
    // or from store_url.
    const std::string text = std::string(i18n::text(TextId::InvitationBeforeLink, row)) + store_url +
                             std::string(i18n::text(TextId::InvitationAfterLink, row));
    const platform::JavaClass intent_class(platform::kIntentClass);
    platform::JavaObject intent(platform::kIntentClass);
    using Strings = std::vector<std::string>;
    // The action and the extra's key are read from the Intent class's constants by name.
    intent.call("setAction", Strings{intent_class.get_static_string("ACTION_SEND")});
    intent.call("setType", Strings{"text/plain"});
    intent.call("putExtra", Strings{intent_class.get_static_string("EXTRA_TEXT"), text});
    platform::JavaObject activity = platform::JavaObject::current_activity(services().activity);
    activity.call("startActivity", intent);
  });
}

}  // namespace vantrel::i18n
