#include "frontends/desktop/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace vantrel::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFeather = 0.5f;  // half the width of the fading edge, in pixels

SDL_Color sdl(engine::Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }
engine::Color clear(engine::Color c) { return {c.r, c.g, c.b, 0}; }

// One colour stop: the outline `inset` pixels inside the edge has this colour.
struct Stop {
  float inset;
  engine::Color color;
};

// The outline `inset` pixels inside the rectangle, clockwise from the top left corner's arc.
void outline(std::vector<SDL_FPoint>& out, const PixelRect& r, float radius, float inset, int segments) {
  out.clear();
  inset = std::min(inset, std::min(r.w, r.h) / 2);
  const float rad = std::max(radius - inset, 0.0f);
  const float left = r.x + inset + rad, right = r.x + r.w - inset - rad;
  const float top = r.y + inset + rad, bottom = r.y + r.h - inset - rad;
  const struct {
    float cx, cy, start;
  } corners[4] = {{left, top, kPi}, {right, top, 1.5f * kPi}, {right, bottom, 0}, {left, bottom, 0.5f * kPi}};
  for (const auto& c : corners) {
    for (int i = 0; i <= segments; ++i) {
      const float a = c.start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      out.push_back({c.cx + rad * std::cos(a), c.cy + rad * std::sin(a)});
    }
  }
}

int add_vertices(ShapeMesh& mesh, const std::vector<SDL_FPoint>& points, engine::Color color) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (const SDL_FPoint& p : points) mesh.vertices.push_back(SDL_Vertex{p, sdl(color), SDL_FPoint{0, 0}});
  return first;
}

}  // namespace

int corner_segments(float radius) {
  if (radius < 1) return 1;
  // Keep the straight segments within a quarter pixel of the true arc.
  const float step = 2 * std::acos(std::max(0.0f, 1 - 0.25f / radius));
  return std::clamp(static_cast<int>(std::ceil(0.5f * kPi / step)), 1, 48);
}

void append_rounded_rect(ShapeMesh& mesh, const PixelRect& rect, float radius, engine::Color fill, engine::Color border,
                         float border_width, float softness) {
  if (rect.w <= 0 || rect.h <= 0 || (fill.a == 0 && (border.a == 0 || border_width <= 0))) return;
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  std::vector<Stop> stops;
  if (softness > kFeather) {
    // The fade runs from `softness` outside the edge to as far inside; a mid stop at half alpha
    // on the edge itself keeps the fall-off gentle at both ends.
    const float inside = std::min(softness, std::min(rect.w, rect.h) / 2 - 0.01f);
    engine::Color half = fill;
    half.a = static_cast<std::uint8_t>(fill.a / 2);
    stops = {{-softness, clear(fill)}, {0, half}, {inside, fill}};
  } else if (border.a > 0 && border_width > 0) {
    const float w = std::max(border_width, 2 * kFeather);
    stops = {{-kFeather, clear(border)}, {kFeather, border}, {w - kFeather, border}, {w + kFeather, fill}};
  } else {
    stops = {{-kFeather, clear(fill)}, {kFeather, fill}};
  }
  const int segments = corner_segments(radius + kFeather);
  std::vector<SDL_FPoint> outer, inner;
  outline(outer, rect, radius, stops[0].inset, segments);
  int outer_first = add_vertices(mesh, outer, stops[0].color);
  const int count = static_cast<int>(outer.size());
  for (std::size_t s = 1; s < stops.size(); ++s) {
    outline(inner, rect, radius, stops[s].inset, segments);
    const int inner_first = add_vertices(mesh, inner, stops[s].color);
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      mesh.indices.insert(mesh.indices.end(), {outer_first + i, outer_first + j, inner_first + j});
      mesh.indices.insert(mesh.indices.end(), {outer_first + i, inner_first + j, inner_first + i});
    }
    outer_first = inner_first;
  }
  // The fill inside the last outline, as a fan around the middle.
  const int centre = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(
      SDL_Vertex{SDL_FPoint{rect.x + rect.w / 2, rect.y + rect.h / 2}, sdl(stops.back().color), SDL_FPoint{0, 0}});
  for (int i = 0; i < count; ++i) {
    mesh.indices.insert(mesh.indices.end(), {centre, outer_first + i, outer_first + (i + 1) % count});
  }
}

}  // namespace vantrel::desktop
