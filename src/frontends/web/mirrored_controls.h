#pragma once

// The screen mirrored in the DOM over the canvas, so that a keyboard can play the game and a
// screen reader can read it in the player's language (screen_reading.h says what is read): every
// control that a press reaches now, with its name, state and language; every shown text; the live
// region; and the document's language. Each goes to the page only when it changed.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "frontends/web/screen_reading.h"

namespace vantrel::web {

class MirroredControls {
 public:
  // Sends the controls, the texts and the live text to the page when they changed since the last call.
  void update(engine::Engine& engine);
  // The page's input element changed its own text: the controls go at the next update even if the
  // game's are as last sent, so that the field's text as the game has it replaces the element's
  // (typed and refused before a frame, the word leaves the field as it was: the element must
  // follow).
  void typed() { typed_ = true; }

 private:
  std::vector<MirroredControl> controls_;
  std::vector<std::string> texts_;
  std::string language_;
  bool back_quits_ = false;
  Announcer announcer_;
  std::string announced_;
  bool sent_ = false;
  bool typed_ = false;
};

}  // namespace vantrel::web
