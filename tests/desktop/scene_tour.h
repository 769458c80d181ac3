#pragma once

// Drives the real scenes through the states in which they show their texts (the no-connection
// overlay, the player count at its extremes, the back-key hint, every card, the end of game, every
// slide, the credits, the update screen) and records the texts drawn in each.

#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace vantrel::desktop::testing {

struct DrawnText {
  std::string object;  // the label's object name
  engine::DrawCommand command;
};

struct SceneState {
  std::string name;  // "Word: end of game"
  std::vector<DrawnText> texts;
};

// Every state of every scene in the language of that tag. A step that cannot be carried out (a
// button that is not there) is reported in `problems`.
std::vector<SceneState> tour_scenes(const std::string& language_tag, std::string& problems);

// The word label of the game screen as the scene builds it.
DrawnText word_label();

}  // namespace vantrel::desktop::testing
