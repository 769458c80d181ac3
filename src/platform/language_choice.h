#pragma once

// The language the players chose inside the game, stored as an integer setting: 0 follows the
// device, 1 to 12 are the supported languages in row order (English ... Catalan). Any other
// stored value is damaged and follows the device too.

#include <optional>
#include <string_view>

#include "platform/device_language.h"

namespace vantrel::platform {

inline constexpr std::string_view kLanguageChoiceKey = "language_choice";

// The chosen language of a stored value; nullopt means "follow the device".
std::optional<DeviceLanguage> chosen_language(int stored);
// The stored value of a choice; 0 for a language that cannot be chosen.
int language_choice_value(DeviceLanguage language);

}  // namespace vantrel::platform
