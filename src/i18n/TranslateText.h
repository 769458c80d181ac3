#pragma once

// One label that shows one text of the catalogue in the device language; with an unsupported
// language it keeps the text the scene gave it. For the fixed captions of the round's screens.

#include "i18n/text_id.h"
#include "platform/component.h"

namespace vantrel::i18n {

class TranslateText final : public platform::Component {
 public:
  platform::Label* target = nullptr;
  TextId id = TextId::Count_;

  void start() override;
};

}  // namespace vantrel::i18n
