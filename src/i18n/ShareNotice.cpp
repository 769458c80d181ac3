#include "i18n/ShareNotice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "i18n/language_rows.h"
#include "platform/intent.h"

namespace vantrel::i18n {
namespace {

constexpr std::array<std::string_view, 12> kCopied = {
    "Invitation copied to the clipboard",  // English
    "Invitación copiada al portapapeles",  // Spanish
    "Einladung in die Zwischenablage kopiert",  // German
    "Invito copiato negli appunti",  // Italian
    "Invitation copiée dans le presse-papiers",  // French
    "Приглашение скопировано в буфер обмена",  // Russian
    "Invitația a fost copiată în clipboard",  // Romanian
    "Davet panoya kopyalandı",  // Turkish
    "Запрошення скопійовано в буфер обміну",  // Ukrainian
    "Convite copiado para a área de transferência",  // Portuguese
    "邀請已複製到剪貼簿",  // Chinese
    "Invitació copiada al porta-retalls",  // Catalan
};

}  // namespace

void ShareNotice::update(float dt) {
  if (!share_notice->active_self()) return;
  shown_for_ += dt;
  if (shown_for_ > kShownSeconds) share_notice->set_active(false);
}

double ShareNotice::frame_step_due_in() const {
  if (!share_notice->active_self()) return kOnInputOnly;
  return std::max(0.0, static_cast<double>(kShownSeconds - shown_for_));
}

void ShareNotice::Confirm() {
  if (services().activity.delivery() != platform::ShareDelivery::Clipboard) return;
  // The invitation is sent in the same languages as this text: where no row matches, nothing was
  // copied and nothing is confirmed.
  const int matched = apply_language_rows(services().device, kCopied, [this](std::string_view text) {
    share_notice_text->set_text(std::string(text));
  });
  if (matched == 0) return;
  shown_for_ = 0;
  share_notice->set_active(true);
}

}  // namespace vantrel::i18n
