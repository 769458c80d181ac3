#pragma once

// The parts of the window that a new draw list changes against the one drawn last: where any
// command that differs was or now is. A window that keeps its pixels between frames (the software
// renderer's) then redraws and presents only those parts; a slow pulse costs its buttons' pixels,
// not the whole window's.

#include <SDL.h>

#include <vector>

#include "engine/draw_list.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

struct Damage {
  bool full = false;  // redraw everything
  std::vector<SDL_Rect> rects;  // otherwise these, inside the reference area; none: nothing changed
};

// The pixels a command may touch: its rectangle, a little more for edges, borders and soft edges;
// for a text one em above and below and the whole width (its lines may be wider than its box);
// under a perspective (a turning card), where those go through it.
SDL_Rect command_bounds(const engine::DrawCommand& command, const Viewport& viewport);

// Lists of different lengths (a new scene, objects shown or hidden) and changes that cover most of
// the area are drawn whole.
Damage find_damage(const engine::DrawList& before, const engine::DrawList& after, const Viewport& viewport);

}  // namespace vantrel::desktop
