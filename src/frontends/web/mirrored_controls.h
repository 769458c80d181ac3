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

 private:
  std::vector<MirroredControl> controls_;
  std::vector<std::string> texts_;
  std::string language_;
  bool back_quits_ = false;
  Announcer announcer_;
  std::string announced_;
  bool sent_ = false;
};

}  // namespace vantrel::web
