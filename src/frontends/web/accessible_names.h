#pragma once

// What the page tells assistive technology in the player's language: the document's language tag,
// the names of the controls (a visible caption first, as a voice command names what it sees), the
// names of the pictures that mean something, and the page's own notice for a screen too short for
// the controls.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device_language.h"

namespace vantrel::web {

// The BCP 47 tag of the language the texts are in: "en" for a language without texts of its own
// (the scene's texts are English), "zh-Hant" for Chinese (traditional characters).
std::string_view document_language(platform::DeviceLanguage language);

// What a control shows that its name is made of: its own caption, and the text beside it in its
// row (the word of a list's row), either empty.
struct ShownWith {
  std::string caption;
  std::string row;
};

// The accessible name of a control of a scene in that language. A name of its own in the
// catalogue may hold {caption} and {row}, which take what the control shows; without them, a
// visible caption is the name, else the catalogue's name, else the object's name with spaces for
// underscores.
std::string control_name(std::string_view scene, std::string_view object_name, const ShownWith& shown,
                         platform::DeviceLanguage language);

// The text that stands for a picture that means something (the Vantrel's icon); empty for one
// that only decorates.
std::string_view picture_name(std::string_view object_name, platform::DeviceLanguage language);

// The BCP 47 tag of the language a control is in when it is not the document's: a language
// screen's button, under its language's own name. Empty for every other control.
std::string_view control_language(std::string_view object_name);

// "Turn the phone upright", shown over a screen too short for the controls to be large enough.
std::string_view turn_upright_text(platform::DeviceLanguage language);

// The row of the text catalogue the page reads in that language: the game's own rule, English for
// a language without texts of its own (the scenes' texts are English).
std::size_t text_row(platform::DeviceLanguage language);

}  // namespace vantrel::web
