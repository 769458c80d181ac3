#pragma once

// The language the players chose inside the game, stored as an integer setting: 0 follows the
// device, the other values are the `choice` of a row of the language table (platform/languages.h:
// 1 to 12, English ... Catalan). Any other stored value is damaged and follows the device too.

#include <optional>

#include "platform/device_language.h"
#include "platform/setting_keys.h"

namespace vantrel::platform {

// The chosen language of a stored value; nullopt means "follow the device".
std::optional<DeviceLanguage> chosen_language(int stored);
// The stored value of a choice; 0 for a language that cannot be chosen.
int language_choice_value(DeviceLanguage language);

}  // namespace vantrel::platform
