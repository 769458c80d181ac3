#pragma once

// Hands the draw list to the page's canvas, only when there is something new to show: a changed
// draw list, a new canvas size, or a picture that was not decoded the last time.

#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "frontends/web/canvas_text.h"

namespace vantrel::web {

// 0xRRGGBBAA, as the page's drawing functions take colours.
constexpr unsigned packed_color(engine::Color c) {
  return (static_cast<unsigned>(c.r) << 24) | (static_cast<unsigned>(c.g) << 16) | (static_cast<unsigned>(c.b) << 8) |
         c.a;
}

class CanvasView {
 public:
  // Draws the list when it changed or the page asks for it; true when it drew.
  bool present(const engine::DrawList& given, bool list_changed);
  // After a scene load: asks the page to prepare every picture of the new scene, shown or not.
  void prepare_scene(engine::Engine& engine);

 private:
  CanvasText text_;
  unsigned frames_drawn_ = 0;
  std::string prepared_scene_;
};

}  // namespace vantrel::web
