#pragma once

// The round's additions to the end of "Word": who gives the first clue, the vote with the last
// guess, and the way to the scores. Two builders, because the end-of-game controls and the
// overlays lie at two depths: the controls under the other additions' overlays, the vote's
// overlays over everything.

#include "engine/engine.h"
#include "game/Off_word.h"
#include "game/VantrelVote.h"
#include "i18n/TranslateCaptions.h"

namespace vantrel::scenes {

// The first-speaker label and the Vote and Scores controls, shown with the end-of-game controls;
// the Vote caption translated with the other captions.
game::VantrelVote& build_vote_controls(engine::Engine& engine, game::Off_word& game, i18n::TranslateCaptions& captions);
// The vote's overlay and its confirmation, built last so that they cover the whole screen.
void build_vote_overlays(engine::Engine& engine, game::VantrelVote& vote);

}  // namespace vantrel::scenes
