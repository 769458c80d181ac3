#include "i18n/ShareNotice.h"

#include <algorithm>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/intent.h"

namespace vantrel::i18n {

void ShareNotice::update(float dt) {
  if (waiting_ && services().activity.delivery() != platform::ShareDelivery::Pending) {
    waiting_ = false;
    show_if_copied();
    return;
  }
  if (!share_notice->active_self()) return;
  shown_for_ += dt;
  if (shown_for_ > kShownSeconds) share_notice->set_active(false);
}

double ShareNotice::frame_step_due_in() const {
  if (!share_notice->active_self()) return kOnInputOnly;
  return std::max(0.0, static_cast<double>(kShownSeconds - shown_for_));
}

void ShareNotice::Confirm() {
  // A front end that learns later wakes the game when it does.
  waiting_ = services().activity.delivery() == platform::ShareDelivery::Pending;
  if (!waiting_) show_if_copied();
}

void ShareNotice::show_if_copied() {
  if (services().activity.delivery() != platform::ShareDelivery::Clipboard) return;
  // The invitation is sent in the same languages as this text: where no row matches, nothing was
  // copied and nothing is confirmed.
  const int matched = apply_language_rows(services().device, [this](std::size_t row) {
    share_notice_text->set_text(std::string(text(TextId::InvitationCopied, row)));
  });
  if (matched == 0) return;
  shown_for_ = 0;
  share_notice->set_active(true);
}

}  // namespace vantrel::i18n
