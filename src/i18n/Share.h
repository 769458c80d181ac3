#pragma once

// The share button: hands an invitation in the device language, with the store page address, to
// the system as a plain-text send intent.

#include <string>

#include "platform/component.h"

namespace vantrel::i18n {

class Share final : public platform::Component {
 public:
  std::string store_url;  // set by the scene from the address settings

  void shareText();
};

}  // namespace vantrel::i18n
