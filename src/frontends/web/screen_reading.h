#pragma once

// What the page mirrors of the screen for the keyboard and assistive technology, read from the
// engine's objects: the controls a person can press now with their names and states, the texts
// the screen shows (the card's face and the reveal too, while and only while they are shown, as
// everyone around the phone sees them), and what the live region says.

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace vantrel::web {

struct MirroredControl {
  enum class Kind { Button = 0, Slider = 1, Text = 2 } kind = Kind::Button;
  std::string name;  // the object's name, for data-name
  std::string label;  // the accessible name
  std::string language;  // a BCP 47 tag when the name is in another language than the page's
  int pressed = -1;  // a switch: 1 on, 0 off; -1 for a control without that state
  bool current = false;  // the ticked choice of a set (the language in use)
  bool dimmed = false;  // shown switched off: a press does nothing now (a count at its limit)
  engine::Rect rect;  // reference coordinates, rounded to whole pixels
  float radius = 0;  // of the corners the focus outline follows
  float min = 0, max = 0, value = 0;
  std::string text;  // a text field's text
  bool focused = false;  // a text field with the game's focus
  bool operator==(const MirroredControl&) const = default;
};

// The controls a person can press now, in tree order: shown, visible, pressable, and topmost at
// their centre (a press there would reach them).
std::vector<MirroredControl> pressable_controls(engine::Engine& engine);

// The texts shown now, in tree order, and the names of the pictures that mean something; not the
// captions of controls (their names), nothing below an overlay.
std::vector<std::string> shown_texts(engine::Engine& engine);

// What the screen says now that the live region tells as it appears: one entry per source that
// shows something (the player's turn, the card's face, the request to pass the device, a refused
// word, time up, the note while the version check waits...), its lines joined by '\n'.
struct Spoken {
  std::string source;
  std::string text;
  bool operator==(const Spoken&) const = default;
};
std::vector<Spoken> spoken_texts(engine::Engine& engine);

// The live region's text: what appeared or changed last, and nothing once that is gone from the
// screen (the face turned back, the game over), so that it never tells what the screen no longer
// shows.
class Announcer {
 public:
  // The region's text after a frame whose screen says `now`.
  const std::string& follow(const std::vector<Spoken>& now);
  const std::string& text() const { return text_; }

 private:
  std::map<std::string, std::string> last_;  // each source's text at the last frame
  std::string source_;  // whose text the region holds
  std::string text_;
};

}  // namespace vantrel::web
