#pragma once

// The end-of-game additions of "Word": the reveal with its confirmation, and the discussion timer.

#include "engine/engine.h"
#include "game/Off_word.h"
#include "i18n/TranslateCaptions.h"

namespace vantrel::scenes {

// Builds them above everything built before, and hands the controller what it shows at the end;
// their captions go to `captions`.
void build_reveal_and_timer(engine::Engine& engine, game::Off_word& game, i18n::TranslateCaptions& captions);

}  // namespace vantrel::scenes
