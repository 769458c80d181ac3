/*
 * Turns a draw list into SDL calls in list order, for a whole frame or for chosen parts of one.
 * Both ways end in draw_commands(), which collects neighbouring shapes in one shared mesh and
 * sends that mesh off before anything else is drawn, so later commands still cover earlier ones.
 * Pictures and texts go to their caches, which prepare() can fill ahead of a frame. Nothing here
 * presents: the caller does that afterwards.
 */
#include "frontends/desktop/draw_list_renderer.h"

#include <cmath>

#include "frontends/common/fit_groups.h"
#include "frontends/desktop/damage.h"
#include "frontends/desktop/perspective_quad.h"

namespace vantrel::desktop {

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TtfFonts& fonts, std::string picture_folder,
                                   PictureCache::Log log)
    : renderer_(renderer), pictures_(renderer, std::move(picture_folder), std::move(log)), texts_(renderer, fonts) {}

// While a texture is the render target, the size reported is that texture's, not the window's.
Viewport DrawListRenderer::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport::fit(w, h);
}

// Draws the waiting shapes in one call and empties the mesh. It must run before any direct
// drawing, or shapes listed earlier would land on top of it; an empty mesh costs nothing.
void DrawListRenderer::flush_shapes() {
  if (mesh_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                     mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  mesh_.clear();
}

// Draws at once, bypassing the mesh, and leaves blending on, as the shapes drawn after it need.
void DrawListRenderer::fill_rect(const PixelRect& r, engine::Color color) {
  if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // An opaque fill needs no blending, which the software renderer then skips.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_FRect rect{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

engine::DrawList DrawListRenderer::as_drawn(const engine::DrawList& list, const Viewport& viewport) {
  // Sizes are shared out in a copy, so the caller's list keeps its own.
  engine::DrawList drawn = list;
  if (frontends::has_fit_groups(drawn)) {
    frontends::share_group_sizes(drawn, [&](const engine::DrawCommand& c) { return texts_.fitted_scale(c, viewport); });
  }
  return drawn;
}

void DrawListRenderer::render(const engine::DrawList& list, const Viewport& viewport) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const engine::Color bars = engine::backdrop_color(list, kBarColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  // Nothing of the scene is drawn on the bars (the entry transition starts below the area).
  const PixelRect area = viewport.area();
  const SDL_Rect clip{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                      static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  draw_commands(list, viewport, nullptr);
  pictures_.end_frame();
  texts_.end_frame();
}

void DrawListRenderer::prepare(const engine::DrawList& list, const Viewport& viewport) {
  for (const engine::DrawCommand& c : list) {
    if (c.kind == engine::DrawKind::Picture) pictures_.prepare(c.picture, viewport.to_pixels(c.rect));
    if (c.kind == engine::DrawKind::Text) texts_.prepare(c, viewport);
  }
}

void DrawListRenderer::render_parts(const engine::DrawList& list, const Viewport& viewport,
                                    const std::vector<SDL_Rect>& parts) {
  for (const SDL_Rect& part : parts) {
    SDL_RenderSetClipRect(renderer_, &part);
    // The opaque fill wipes the part's old pixels first; without it, translucent commands would
    // blend over their own earlier drawing. It also lets parts overlap.
    fill_rect(PixelRect{static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                        static_cast<float>(part.h)},
              kBarColor);
    draw_commands(list, viewport, &part);
  }
  // The caches count whole frames only: a part does not draw every text of the frame.
}

void DrawListRenderer::draw_commands(const engine::DrawList& list, const Viewport& viewport, const SDL_Rect* only) {
  // Shapes without a texture blend with the renderer's draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const engine::DrawCommand& c : list) {
    // This only saves work: the clip rectangle does the exact cutting.
    if (only) {
      const SDL_Rect bounds = command_bounds(c, viewport);
      if (!SDL_HasIntersection(&bounds, only)) continue;
    }
    switch (c.kind) {
      case engine::DrawKind::Shape:
        // The radius is judged in pixels: 4 units at scale 0.1 make 0.4, a plain rectangle, but at
        // 0.25 they make 1 and need the mesh.
        if (c.radius * viewport.scale < 0.5f && (c.border.a == 0 || c.border_width <= 0) && c.softness <= 0 &&
            c.perspective.none()) {
          // A plain rectangle (the backgrounds, the largest areas) fills far faster than triangles.
          flush_shapes();
          fill_rect(viewport.to_pixels(c.rect), c.color);
        } else {
          // The mesh may already hold other shapes: with 8 vertices waiting, `first` is 8 and the
          // perspective moves only those added from there on.
          const std::size_t first = mesh_.vertices.size();
          append_rounded_rect(mesh_, viewport.to_pixels(c.rect), c.radius * viewport.scale, c.color, c.border,
                              c.border_width * viewport.scale, c.softness * viewport.scale);
          apply_perspective(mesh_, first, to_pixels(c.perspective, viewport));
        }
        break;
      case engine::DrawKind::Picture:
        flush_shapes();
        pictures_.draw(c.picture, viewport.to_pixels(c.rect), c.color, c.scale_x, c.scale_y,
                       to_pixels(c.perspective, viewport));
        break;
      case engine::DrawKind::Text:
        flush_shapes();
        texts_.draw(c, viewport);
        break;
    }
  }
  // Shapes ending the list are still waiting here; left over, they would be drawn under the next
  // part's clip.
  flush_shapes();
}

}  // namespace vantrel::desktop
