#pragma once

// One label filled with one text of the catalogue in the device language, for the texts of our
// own that need no other logic (the home screen's note while the version check waits). With an
// unsupported language the label keeps the text the scene gave it.

#include "i18n/text_id.h"
#include "platform/component.h"

namespace vantrel::i18n {

class TranslateLabel final : public platform::Component {
 public:
  platform::Label* label = nullptr;
  TextId text_id = TextId::TitleName;
  void start() override;
};

}  // namespace vantrel::i18n
