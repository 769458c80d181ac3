#pragma once

// Drawing under the engine's perspective hint (a turning card): textures as thin vertical strips
// whose heights follow the far edge's taper, and shape meshes mapped vertex by vertex. The
// mapping keeps vertical lines vertical and horizontal lines straight, so the strips and a mesh's
// outline are exact; only the texture inside a strip is interpolated.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/geometry.h"
#include "frontends/desktop/shape_mesh.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

// The perspective in drawable pixels.
engine::Perspective to_pixels(const engine::Perspective& p, const Viewport& viewport);

// Moves the mesh's vertices from `first` on through the perspective.
void apply_perspective(ShapeMesh& mesh, std::size_t first, const engine::Perspective& p);

// The strips of a texture drawn over `dst` under the perspective, with the colour and alpha of
// `tint`: 2 * (strips + 1) vertices, left to right, top and bottom of each cut.
void texture_strips(const SDL_FRect& dst, const engine::Perspective& p, SDL_Color tint, int strips,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

// Copies the texture over `dst`, through the perspective when there is one. The texture's own
// colour and alpha modulation apply in both cases.
void draw_texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, const engine::Perspective& p);

}  // namespace vantrel::desktop
