#pragma once

// Triangles for filled rounded rectangles with an optional border, in pixels. The outer edge and
// the edge between border and fill fade over one pixel, so the curves look smooth without
// multisampling. Shapes are collected into one mesh and drawn with one SDL_RenderGeometry call.

#include <SDL.h>

#include <vector>

#include "engine/geometry.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

struct ShapeMesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends a rectangle with corners of the given radius (clamped to half the shorter side), filled
// with `fill`, with a border of `border_width` pixels inside its edge when that is above zero. A
// soft shape (a shadow) fades from clear to `fill` over `softness` pixels on each side of its edge.
void append_rounded_rect(ShapeMesh& mesh, const PixelRect& rect, float radius, engine::Color fill, engine::Color border,
                         float border_width, float softness = 0);

// Points of one corner arc, enough for a smooth curve at that radius in pixels.
int corner_segments(float radius);

}  // namespace vantrel::desktop
