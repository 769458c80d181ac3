#pragma once

// The confirmation that the invitation went to the clipboard: a device without a share sheet
// copies the text silently, so the home screen says so for a moment, in the device language.

#include "platform/component.h"

namespace vantrel::i18n {

class ShareNotice final : public platform::Component {
 public:
  static constexpr float kShownSeconds = 2.5f;

  platform::Object* share_notice = nullptr;  // the notice, hidden until a copy
  platform::Label* share_notice_text = nullptr;  // its text

  void update(float dt) override;
  double frame_step_due_in() const override;
  // Called after the share press: shows the notice once the invitation was copied, which a front
  // end may learn only later.
  void Confirm();

 private:
  void show_if_copied();

  float shown_for_ = 0;
  bool waiting_ = false;  // for the front end to say where the invitation went
};

}  // namespace vantrel::i18n
