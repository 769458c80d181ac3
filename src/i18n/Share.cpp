/*
 * Builds the invitation around the store address and starts a send intent for it through the Java
 * bridge. All of this sits inside the row callback, so the matching language row both supplies the
 * text and triggers the send; with no matching row, no intent is created.
 */
#include "i18n/Share.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_rows.h"
#include "platform/intent.h"

namespace vantrel::i18n {
namespace {

// The invitation is the text before the link, the store page address, then the text after it.
struct Invitation {
  std::string_view before;
  std::string_view after;
};

// Spaces around the address belong to the rows, since the three parts are joined with nothing
// between them: the Turkish row gives "Beni ", the address, then " adresinden indirin".
constexpr std::array<Invitation, 12> kInvitations = {{
    {"Do you want to play the 'The Vantrel'? Download me at ", ""},  // English
    {"¿Te apetece jugar a 'El Vantrel'? Descárgame en ", ""},  // Spanish
    {"Willst du den Vantrel spielen? Laden Sie mich unter ", "/ herunter."},  // German
    {"Vuoi giocare all'Vantrel? Scaricalo da ", ""},  // Italian
    {"Voulez-vous jouer à l'Vantrel? Téléchargez-moi sur ", ""},  // French
    {"Хотите поиграть в Vantrel? Загрузите меня на ", ""},  // Russian
    {"Vrei să joci Vantrel? Descarcă-mă la ", ""},  // Romanian
    {"Vantrel oynamak ister misiniz? Beni ", " adresinden indirin"},  // Turkish
    {"Ви хочете грати в Vantrel? Завантажте мене на ", ""},  // Ukrainian
    {"Você quer jogar o Vantrel? Faça o download em ", ""},  // Portuguese
    {"您想扮演Vantrel嗎？ 從 ", " 下載我"},  // Chinese
    {"Et ve de gust jugar a 'l'Vantrel'? Descarregam en ", ""},  // Catalan
}};

}  // namespace

void Share::shareText() {
  apply_language_rows(services().device, kInvitations, [this](const Invitation& row) {
    const std::string text = std::string(row.before) + store_url + std::string(row.after);
    const platform::JavaClass intent_class(platform::kIntentClass);
    platform::JavaObject intent(platform::kIntentClass);
    using Strings = std::vector<std::string>;
    // ACTION_SEND and EXTRA_TEXT are names of static fields on the Android class. Their values are
    // looked up because the system matches on those, not on the field names.
    intent.call("setAction", Strings{intent_class.get_static_string("ACTION_SEND")});
    intent.call("setType", Strings{"text/plain"});
    intent.call("putExtra", Strings{intent_class.get_static_string("EXTRA_TEXT"), text});
    platform::JavaObject activity = platform::JavaObject::current_activity(services().activity);
    activity.call("startActivity", intent);
  });
}

}  // namespace vantrel::i18n
