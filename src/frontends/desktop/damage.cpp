#include "frontends/desktop/damage.h"

#include <algorithm>
#include <cmath>

#include "frontends/desktop/perspective_quad.h"

namespace vantrel::desktop {
namespace {

// Beyond this many separate parts, or this share of the area, one full redraw is cheaper.
constexpr std::size_t kMostRects = 8;
constexpr double kMostShare = 0.5;
// Pixels around a shape or picture for antialiased edges and rounding.
constexpr int kEdge = 2;

SDL_Rect to_rect(const PixelRect& r, int grow_x, int grow_y) {
  const int x0 = static_cast<int>(std::floor(r.x)) - grow_x, y0 = static_cast<int>(std::floor(r.y)) - grow_y;
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + grow_x, y1 = static_cast<int>(std::ceil(r.y + r.h)) + grow_y;
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect area_rect(const Viewport& viewport) { return to_rect(viewport.area(), 0, 0); }

bool touch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Adds a part, joining it with every part it touches.
void add(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = rects.begin(); it != rects.end(); ++it) {
      if (!touch(*it, r)) continue;
      r = unite(*it, r);
      rects.erase(it);
      joined = true;
      break;
    }
  }
  rects.push_back(r);
}

}  // namespace

// The rectangle's points under the perspective: vertical lines stay where they are and every
// point moves towards the middle line by a factor between 1 and 1 - |taper|, so the extremes are
// those of its top and bottom edges at the two factors.
SDL_Rect under_perspective(const SDL_Rect& r, const engine::Perspective& p) {
  const float near = 1, far = 1 - std::abs(p.taper);
  float top = static_cast<float>(r.y), bottom = static_cast<float>(r.y + r.h);
  for (const float f : {near, far}) {
    for (const float y : {static_cast<float>(r.y), static_cast<float>(r.y + r.h)}) {
      const float mapped = p.centre_y + (y - p.centre_y) * f;
      top = std::min(top, mapped);
      bottom = std::max(bottom, mapped);
    }
  }
  const int y0 = static_cast<int>(std::floor(top)) - kEdge, y1 = static_cast<int>(std::ceil(bottom)) + kEdge;
  return SDL_Rect{r.x - kEdge, y0, r.w + 2 * kEdge, y1 - y0};
}

SDL_Rect command_bounds(const engine::DrawCommand& c, const Viewport& viewport) {
  const PixelRect r = viewport.to_pixels(c.rect);
  SDL_Rect bounds;
  if (c.kind == engine::DrawKind::Text) {
    const int em = static_cast<int>(std::ceil(c.font_size * viewport.scale)) + kEdge;
    const SDL_Rect band = to_rect(r, 0, em);
    const SDL_Rect area = area_rect(viewport);
    bounds = SDL_Rect{area.x, band.y, area.w, band.h};
  } else {
    // A border lies inside the edge, a soft edge (a shadow) fades out beyond it.
    const float beyond = std::max(0.0f, c.border_width) + std::max(0.0f, c.softness);
    const int grow = kEdge + static_cast<int>(std::ceil(beyond * viewport.scale));
    bounds = to_rect(r, grow, grow);
  }
  // A turning card: where its commands' points go through the perspective, in pixels.
  return c.perspective.none() ? bounds : under_perspective(bounds, to_pixels(c.perspective, viewport));
}

Damage find_damage(const engine::DrawList& before, const engine::DrawList& after, const Viewport& viewport) {
  Damage damage;
  if (before.size() != after.size()) {
    damage.full = true;
    return damage;
  }
  const SDL_Rect area = area_rect(viewport);
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    for (const engine::DrawCommand* c : {&before[i], &after[i]}) {
      SDL_Rect r = command_bounds(*c, viewport), inside;
      if (SDL_IntersectRect(&r, &area, &inside)) add(damage.rects, inside);
    }
  }
  double covered = 0;
  for (const SDL_Rect& r : damage.rects) covered += static_cast<double>(r.w) * r.h;
  if (damage.rects.size() > kMostRects || covered > kMostShare * static_cast<double>(area.w) * area.h) {
    damage.full = true;
    damage.rects.clear();
  }
  return damage;
}

}  // namespace vantrel::desktop
