#pragma once

// Draws the engine's draw list into the window: bars around the letterboxed reference area in
// the backdrop's colour,
// then shapes, pictures and texts in list order.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/shape_mesh.h"
#include "frontends/desktop/text_cache.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

// The bars beside the reference area take the colour of the scene's backdrop, so that the
// background seems to go on under them; this one when no backdrop covers the area.
inline constexpr engine::Color kBarColor{0x1B, 0x10, 0x30, 255};

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TtfFonts& fonts, std::string picture_folder, PictureCache::Log log);

  // The list as this window draws it: the texts of a group at one size (frontends/common/fit_groups.h).
  engine::DrawList as_drawn(const engine::DrawList& list, const Viewport& viewport);
  // Draws the frame without presenting it.
  void render(const engine::DrawList& list, const Viewport& viewport);
  // Draws only these parts of the frame (inside the reference area) over what the window shows.
  void render_parts(const engine::DrawList& list, const Viewport& viewport, const std::vector<SDL_Rect>& parts);
  // Makes ahead the rasters and text textures of these commands (the engine's standby list), so
  // that a frame that shows them later has them ready.
  void prepare(const engine::DrawList& list, const Viewport& viewport);
  // The viewport of the renderer's current output size.
  Viewport viewport() const;

  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }

 private:
  // The commands that may touch `only` (all when none), clipped as the renderer is.
  void draw_commands(const engine::DrawList& list, const Viewport& viewport, const SDL_Rect* only);
  void flush_shapes();
  void fill_rect(const PixelRect& rect, engine::Color color);

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  ShapeMesh mesh_;
};

}  // namespace vantrel::desktop
