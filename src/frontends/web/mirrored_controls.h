#pragma once

// The controls of the screen mirrored as DOM elements over the canvas, so that a keyboard can
// play the game and a screen reader can name its controls: every shown button (and the slider)
// that nothing covers, with an English accessible name, and the player label for a polite live
// region. Only names and rectangles cross over; the word and the Vantrel icon stay on the canvas.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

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

// The English accessible name of a control of a scene: its own entry, else the object's name
// with spaces for underscores.
std::string accessible_name(std::string_view scene, std::string_view object_name);

// The controls a person can press now, in tree order: shown, visible, pressable, and topmost at
// their centre (a press there would reach them).
std::vector<MirroredControl> pressable_controls(engine::Engine& engine);

class MirroredControls {
 public:
  // Sends the controls and the live text to the page when they changed since the last call.
  void update(engine::Engine& engine);

 private:
  std::vector<MirroredControl> controls_;
  std::string announced_;
  bool sent_ = false;
};

}  // namespace vantrel::web
