#pragma once

// What a front end draws for one frame: shapes, pictures and texts in back-to-front order, in
// reference coordinates. Front ends compare it with the previous frame's and skip unchanged frames.

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/widgets.h"

namespace vantrel::engine {

enum class DrawKind { Shape, Picture, Text };

struct DrawCommand {
  DrawKind kind = DrawKind::Shape;
  Rect rect;  // as drawn, transforms applied
  Color color;  // fill, picture tint or text colour; alpha includes the object's fade
  float radius = 0;  // shapes: corner radius
  Color border{0, 0, 0, 0};
  float border_width = 0;
  float softness = 0;  // shapes: width of the fading edge (a shadow), reference pixels
  std::string picture;  // pictures: asset name
  std::string text;  // texts: UTF-8, wrapped by the front end inside rect
  float font_size = 0;  // texts: reference pixels before scaling
  TextAlign align = TextAlign::Center;
  bool bold = true;
  float min_scale = 0;  // texts: the label's own smallest fraction of font_size, 0 for the usual
  int fit_group = 0;  // texts: drawn at one size with the other texts of the group (0: none)
  // The drawn size over the object's own, from transforms (the card's flip, a control that grows
  // as it enters), so that a front end can scale what it rendered at rest: texts, pictures and an
  // object's own shape (a slider's parts keep 1).
  float scale_x = 1, scale_y = 1;
  Perspective perspective;  // every point of the command mapped through it (a turning card)

  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

class GameObject;

// The colour at the edges of the reference area, which letterbox bars take to blend with it: the
// fill of the topmost opaque, square-cornered shape covering the whole area (else `fallback`),
// under the translucent ones drawn over it.
Color backdrop_color(const DrawList& list, Color fallback);

// A held button's look: its commands from `first` on shrink a little towards the centre of `around`
// and darken.
void apply_pressed_look(DrawList& list, std::size_t first, const Rect& around);

// Appends the commands of one shown object (not its children).
void append_draw_commands(GameObject& object, DrawList& out);
// Appends the pictures and texts that one object would draw, where it stands, if it and its label
// were drawn, whether they are now or not (not its children).
void append_standby_commands(GameObject& object, DrawList& out);

}  // namespace vantrel::engine
