#pragma once

// The end-of-game additions of "Word": the reveal with its confirmation, and the discussion timer.

#include "engine/engine.h"
#include "game/Off_word.h"

namespace vantrel::scenes {

// Builds them above everything built before, and hands the controller what it shows at the end.
void build_reveal_and_timer(engine::Engine& engine, game::Off_word& game);

}  // namespace vantrel::scenes
