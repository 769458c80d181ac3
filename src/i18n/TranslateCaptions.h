#pragma once

// The captions that the scenes add beside the screens' fixed texts (under picture buttons, on the
// controls of the additions), in the device language: each label with the id of its text. With an
// unsupported language the labels keep the texts the scene gave them.

#include <utility>
#include <vector>

#include "i18n/text_id.h"
#include "platform/component.h"

namespace vantrel::i18n {

class TranslateCaptions final : public platform::Component {
 public:
  std::vector<std::pair<platform::Label*, TextId>> captions;
  void add(platform::Label* label, TextId id) { captions.emplace_back(label, id); }
  void start() override;
};

}  // namespace vantrel::i18n
