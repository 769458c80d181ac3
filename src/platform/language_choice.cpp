#include "platform/language_choice.h"

namespace vantrel::platform {

// The supported languages open the enumeration, in row order.
static_assert(static_cast<int>(DeviceLanguage::English) == 0 && static_cast<int>(DeviceLanguage::Catalan) == 11);

std::optional<DeviceLanguage> chosen_language(int stored) {
  if (stored < 1 || stored > 12) return std::nullopt;
  return static_cast<DeviceLanguage>(stored - 1);
}

int language_choice_value(DeviceLanguage language) {
  const int index = static_cast<int>(language);
  return index >= 0 && index < 12 ? index + 1 : 0;
}

}  // namespace vantrel::platform
