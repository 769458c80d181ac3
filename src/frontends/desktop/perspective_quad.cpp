/*
 * Applies a perspective to drawing by moving only the vertical position of vertices, in meshes and
 * in textures cut into strips. The perspective is first converted with to_pixels, because the
 * mapping works on pixel positions. Without a perspective the functions that take one from the
 * draw list fall back to doing nothing or to a plain copy.
 */
#include "frontends/desktop/perspective_quad.h"

#include <algorithm>
#include <cmath>

namespace vantrel::desktop {
namespace {

// About one strip every six pixels: the interpolation inside a strip stays below a pixel.
int strips_for(float width) { return std::clamp(static_cast<int>(std::ceil(width / 6)), 8, 128); }

}  // namespace

engine::Perspective to_pixels(const engine::Perspective& p, const Viewport& viewport) {
  if (p.none()) return {};
  // Left, centre and width travel as a rectangle of no height, so they get the viewport's offset
  // and scale; the taper is passed on unchanged.
  const PixelRect r = viewport.to_pixels(engine::Rect{p.left, p.centre_y, p.width, 0});
  return engine::Perspective{r.x, r.w, r.y, p.taper};
}

void apply_perspective(ShapeMesh& mesh, std::size_t first, const engine::Perspective& p) {
  if (p.none()) return;
  for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
    SDL_FPoint& v = mesh.vertices[i].position;
    v.y = p.map_y(v.x, v.y);
  }
}

void texture_strips(const SDL_FRect& dst, const engine::Perspective& p, SDL_Color tint, int strips,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  for (int i = 0; i <= strips; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(strips);
    const float x = dst.x + dst.w * u;
    vertices.push_back(SDL_Vertex{SDL_FPoint{x, p.map_y(x, dst.y)}, tint, SDL_FPoint{u, 0}});
    vertices.push_back(SDL_Vertex{SDL_FPoint{x, p.map_y(x, dst.y + dst.h)}, tint, SDL_FPoint{u, 1}});
  }
  for (int i = 0; i < strips; ++i) {
    const int a = 2 * i;  // top left, then bottom left, top right, bottom right
    // Two triangles per strip, sharing each cut with the neighbour: strip 1 has a = 2 and uses 2,
    // 4, 3 and 3, 4, 5. With 8 strips that makes 18 vertices and 48 indices.
    indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

void draw_texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, const engine::Perspective& p) {
  if (p.none()) {
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    return;
  }
  // Geometry takes its colour from the vertices: the texture's modulation goes there.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  static thread_local std::vector<SDL_Vertex> vertices;
  static thread_local std::vector<int> indices;
  texture_strips(dst, p, SDL_Color{r, g, b, a}, strips_for(dst.w), vertices, indices);
  // Neutral while the geometry is drawn, so that the tint acts through the vertices alone; the
  // saved values are put back afterwards for the texture's next use.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
}

}  // namespace vantrel::desktop
