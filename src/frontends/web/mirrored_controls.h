#pragma once

// The screen mirrored in the DOM over the canvas, so that a keyboard can play the game and a
// screen reader can read it in the player's language: every shown button (and the slider) that
// nothing covers, named by its caption or, for a picture, by a name in the current language; every
// shown text; the player label for a polite live region; and the document's language. The word,
// the captions of the card's face and the reveal stay on the canvas.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/device_language.h"

namespace vantrel::web {

struct MirroredControl {
  enum class Kind { Button = 0, Slider = 1, Text = 2 } kind = Kind::Button;
  std::string name;   // the object's name, for data-name
  std::string label;  // the accessible name
  engine::Rect rect;  // reference coordinates, rounded to whole pixels
  float radius = 0;   // of the corners the focus outline follows
  float min = 0, max = 0, value = 0;
  std::string text;      // a text field's text
  bool focused = false;  // a text field with the game's focus
  bool operator==(const MirroredControl&) const = default;
};

// The accessible name of a picture control of a scene in a language: its own entry, else the
// object's name with spaces for underscores.
std::string accessible_name(std::string_view scene, std::string_view object_name, platform::DeviceLanguage language);

// The texts shown now, in tree order, but those only the canvas may show and the captions of
// controls (their names); nothing below an overlay.
std::vector<std::string> shown_texts(engine::Engine& engine);

// The controls a person can press now, in tree order: shown, visible, pressable, and topmost at
// their centre (a press there would reach them).
std::vector<MirroredControl> pressable_controls(engine::Engine& engine);

class MirroredControls {
 public:
  // Sends the controls and the live text to the page when they changed since the last call.
  void update(engine::Engine& engine);

 private:
  std::vector<MirroredControl> controls_;
  std::vector<std::string> texts_;
  std::string language_;
  bool back_quits_ = false;
  std::string announced_;
  bool sent_ = false;
};

}  // namespace vantrel::web
