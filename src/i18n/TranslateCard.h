#pragma once

// The texts that guide a player through a card, in the device language: the captions above and
// under the secret word, the Vantrel's title and what it means, and the request to pass the
// device on. With an
// unsupported language the labels keep the texts the scene gave them.

#include "platform/component.h"

namespace vantrel::i18n {

class TranslateCard final : public platform::Component {
 public:
  platform::Label* word_caption = nullptr;
  platform::Label* word_hint = nullptr;
  platform::Label* vantrel_title = nullptr;
  platform::Label* vantrel_caption = nullptr;
  platform::Label* pass_device = nullptr;
  void start() override;
};

}  // namespace vantrel::i18n
