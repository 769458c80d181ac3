#pragma once

// Texts that stand side by side in a group (the captions of a row of buttons) are drawn at one
// size: the smallest that the text-fitting rule gives any of them, so that a long word in one
// language ("Abbrechen") does not stand small beside a short one at full size. Every front end
// applies it to the draw list before drawing, with its own measure of a fitted size.

#include <functional>

#include "engine/draw_list.h"

namespace vantrel::frontends {

// The size the front end would draw a text command at, as a fraction of its font_size (1 when it
// fits as given).
using FittedScale = std::function<float(const engine::DrawCommand&)>;

// Whether any text of the list belongs to a group.
bool has_fit_groups(const engine::DrawList& list);

// Gives every text of a group the font size of the member that shrinks most, so that fitting each
// at its new size keeps it there. Texts without a group are left as they are.
void share_group_sizes(engine::DrawList& list, const FittedScale& fitted_scale);

}  // namespace vantrel::frontends
