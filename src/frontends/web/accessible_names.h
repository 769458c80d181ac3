#pragma once

// What the page tells assistive technology in the player's language: the document's language tag,
// the names of the controls that show only a picture (a control with a caption is named by its
// caption), and the page's own notice for a screen too short for the controls.

#include <string>
#include <string_view>

#include "platform/device_language.h"

namespace vantrel::web {

// The BCP 47 tag of the language the texts are in: "en" for a language without texts of its own
// (the scene's texts are English), "zh-Hant" for Chinese (traditional characters).
std::string_view document_language(platform::DeviceLanguage language);

// The accessible name of a picture control of a scene in that language; empty when it has none.
std::string_view picture_control_name(std::string_view scene, std::string_view object_name, platform::DeviceLanguage language);

// "Turn the phone upright", shown over a screen too short for the controls to be large enough.
std::string_view turn_upright_text(platform::DeviceLanguage language);

}  // namespace vantrel::web
