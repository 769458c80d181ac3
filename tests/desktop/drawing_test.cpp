// The pieces the window draws with: rounded-rectangle meshes, the sizes SVG pictures are rasterized
// at, and the sizes the picture files declare.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frontends/desktop/perspective_quad.h"
#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/shape_mesh.h"

namespace vantrel::desktop {
namespace {

// The two colours differ in red, 10 against 200, so a test can tell from that channel whether a
// vertex belongs to the fill or the border.
constexpr engine::Color kFill{10, 20, 30, 255};
constexpr engine::Color kBorder{200, 100, 50, 255};

// Every vertex lies within the rectangle grown by the half-pixel fading edge, and the corner
// vertices lie on the rounded outline: none in the corner's cut-off square.
void expect_rounded(const ShapeMesh& mesh, const PixelRect& r, float radius) {
  for (const SDL_Vertex& v : mesh.vertices) {
    // The tolerance is the half pixel of the fading edge plus 0.01 for rounding.
    EXPECT_GE(v.position.x, r.x - 0.51f);
    EXPECT_LE(v.position.x, r.x + r.w + 0.51f);
    EXPECT_GE(v.position.y, r.y - 0.51f);
    EXPECT_LE(v.position.y, r.y + r.h + 0.51f);
    // Clamping finds the nearest point of the rectangle that holds the corner centres, and a
    // rounded outline stays within one radius of it. For {10, 20, 200, 100} and radius 30, the
    // sharp corner (10, 20) clamps to (40, 50), about 42.4 away, and fails. The radius must be at
    // most half the shorter side, or the clamp limits would cross.
    const float cx = std::clamp(v.position.x, r.x + radius, r.x + r.w - radius);
    const float cy = std::clamp(v.position.y, r.y + radius, r.y + r.h - radius);
    EXPECT_LE(std::hypot(v.position.x - cx, v.position.y - cy), radius + 0.51f);
  }
  for (int i : mesh.indices) {
    EXPECT_GE(i, 0);
    EXPECT_LT(i, static_cast<int>(mesh.vertices.size()));
  }
  // Three indices make one triangle, so a remainder would mean an unfinished one.
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
}

TEST(ShapeMesh, RoundedRectangleStaysInsideItsRoundedOutline) {
  ShapeMesh mesh;
  const PixelRect r{10, 20, 200, 100};
  append_rounded_rect(mesh, r, 30, kFill, {0, 0, 0, 0}, 0);
  ASSERT_FALSE(mesh.empty());
  expect_rounded(mesh, r, 30);
  // The outer edge fades out; the inside is the fill colour.
  bool clear_edge = false, solid = false;
  for (const SDL_Vertex& v : mesh.vertices) {
    // The fading edge keeps the fill's red and changes only the alpha, so it does not blend
    // towards another colour.
    EXPECT_EQ(v.color.r, kFill.r);
    clear_edge = clear_edge || v.color.a == 0;
    solid = solid || v.color.a == 255;
  }
  EXPECT_TRUE(clear_edge);
  EXPECT_TRUE(solid);
}

TEST(ShapeMesh, RadiusIsClampedToAPillAndACircle) {
  ShapeMesh pill;
  const PixelRect r{0, 0, 300, 80};
  // A radius of 1000 is cut to half the shorter side, 80 / 2 = 40, and that is the radius the
  // outline is checked against.
  append_rounded_rect(pill, r, 1000, kFill, {0, 0, 0, 0}, 0);
  expect_rounded(pill, r, 40);
  ShapeMesh circle;
  const PixelRect square{0, 0, 90, 90};
  append_rounded_rect(circle, square, 45, kFill, kBorder, 6);
  expect_rounded(circle, square, 45);
}

TEST(ShapeMesh, BorderIsDrawnInsideTheEdgeAroundTheFill) {
  ShapeMesh mesh;
  const PixelRect r{0, 0, 100, 100};
  // With radius 0 the corners are square, so border and fill corners fall on points that are easy
  // to name.
  append_rounded_rect(mesh, r, 0, kFill, kBorder, 10);
  std::set<std::pair<int, int>> border_points, fill_points;
  for (const SDL_Vertex& v : mesh.vertices) {
    // Only opaque vertices count, which leaves out the clear ones of the fading edge. Positions
    // are rounded because vertices may lie half a pixel off.
    if (v.color.r == kBorder.r && v.color.a == 255)
      border_points.insert({std::lround(v.position.x), std::lround(v.position.y)});
    if (v.color.r == kFill.r && v.color.a == 255)
      fill_points.insert({std::lround(v.position.x), std::lround(v.position.y)});
  }
  // The border spans from the edge to 10 pixels in; the fill starts there.
  EXPECT_TRUE(border_points.count({1, 1}) || border_points.count({0, 0}));
  EXPECT_TRUE(border_points.count({10, 10}));
  EXPECT_TRUE(fill_points.count({10, 10}) || fill_points.count({11, 11}));
  for (const auto& [x, y] : fill_points) {
    if (x == 50 && y == 50) continue;  // the middle of the fan
    EXPECT_TRUE(x >= 10 && x <= 90 && y >= 10 && y <= 90) << x << "," << y;
  }
}

TEST(ShapeMesh, NothingForInvisibleOrEmptyShapes) {
  ShapeMesh mesh;
  // Three ways to have nothing to draw: no width, a clear fill without a border, and a clear fill
  // whose visible border colour has width 0.
  append_rounded_rect(mesh, {0, 0, 0, 50}, 5, kFill, {0, 0, 0, 0}, 0);
  append_rounded_rect(mesh, {0, 0, 50, 50}, 5, {1, 2, 3, 0}, {0, 0, 0, 0}, 0);
  append_rounded_rect(mesh, {0, 0, 50, 50}, 5, {1, 2, 3, 0}, kBorder, 0);
  EXPECT_TRUE(mesh.empty());
}

TEST(ShapeMesh, LargerCornersGetMoreSegments) {
  EXPECT_EQ(corner_segments(0), 1);
  EXPECT_LT(corner_segments(4), corner_segments(40));
  EXPECT_LT(corner_segments(40), corner_segments(400));
  // The number of segments has an upper limit, so a huge radius cannot make a mesh grow without
  // bound.
  EXPECT_LE(corner_segments(100000), 48);
}

TEST(PictureSize, ReadsTheViewBoxOrTheSize) {
  EXPECT_EQ(
      svg_size(
          R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="720" height="1040" viewBox="0 0 720 1040">)")
          .width,
      720);
  // The numbers may be parted by commas or spaces and quoted either way, and stroke-width must not
  // be taken for width.
  const PictureSize box = svg_size("<svg viewBox='0,0 300.5 120' stroke-width=\"16\">");
  EXPECT_FLOAT_EQ(box.width, 300.5f);
  EXPECT_FLOAT_EQ(box.height, 120);
  const PictureSize sized = svg_size(R"(<svg stroke-width="3" width="200" height="100">)");
  EXPECT_FLOAT_EQ(sized.width, 200);
  EXPECT_FLOAT_EQ(sized.height, 100);
  // A missing size is reported as 0 rather than as an error.
  EXPECT_FLOAT_EQ(svg_size("<svg>").width, 0);
  EXPECT_FLOAT_EQ(svg_size("not a picture").width, 0);
}

TEST(PictureSize, EveryPictureOfTheGameDeclaresItsSize) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VANTREL_PICTURES_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream file(entry.path());
    std::ostringstream text;
    text << file.rdbuf();
    const PictureSize size = svg_size(text.str());
    EXPECT_GT(size.width, 0) << entry.path();
    EXPECT_GT(size.height, 0) << entry.path();
    ++count;
  }
  // Without a lower bound on the count, a folder with no pictures would pass, as the loop would
  // check nothing.
  EXPECT_GT(count, 20u);
}

TEST(SoftShape, FadesFromClearOutsideItsEdgeToItsFillInside) {
  ShapeMesh mesh;
  const PixelRect r{100, 100, 200, 300};
  append_rounded_rect(mesh, r, 20, engine::Color{0, 0, 0, 160}, {0, 0, 0, 0}, 0, 12);
  float left = r.x;
  bool clear = false, solid = false;
  for (const SDL_Vertex& v : mesh.vertices) {
    left = std::min(left, v.position.x);
    clear = clear || v.color.a == 0;
    solid = solid || v.color.a == 160;
  }
  // The fade is 12 pixels wide outside the edge, so the leftmost vertex is at 100 - 12 = 88.
  EXPECT_NEAR(left, r.x - 12, 0.01f) << "the fade reaches beyond the edge";
  EXPECT_TRUE(clear);
  EXPECT_TRUE(solid);
}

TEST(PerspectiveStrips, TheNearEdgeKeepsItsHeightAndTheFarEdgeIsShorter) {
  const SDL_FRect dst{100, 200, 400, 600};
  // The perspective starts at x 100, is 400 wide, has its middle line at y 500 and shortens the
  // far edge by 0.2.
  const engine::Perspective p{100, 400, 500, 0.2f};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  texture_strips(dst, p, SDL_Color{255, 255, 255, 128}, 8, vertices, indices);
  // Eight strips have nine cuts with a top and a bottom vertex each, 18 in all, and two triangles
  // per strip give 8 * 6 = 48 indices.
  ASSERT_EQ(vertices.size(), 18u);
  EXPECT_EQ(indices.size(), 48u);
  auto height_at = [&](std::size_t cut) { return vertices[2 * cut + 1].position.y - vertices[2 * cut].position.y; };
  EXPECT_FLOAT_EQ(height_at(0), 600);
  // The far edge is 600 * 0.8 = 480 high.
  EXPECT_FLOAT_EQ(height_at(8), 600 * 0.8f);
  for (std::size_t cut = 1; cut <= 8; ++cut) {
    EXPECT_LT(height_at(cut), height_at(cut - 1)) << cut;
    EXPECT_FLOAT_EQ(vertices[2 * cut].tex_coord.x, static_cast<float>(cut) / 8);
    EXPECT_FLOAT_EQ((vertices[2 * cut].position.y + vertices[2 * cut + 1].position.y) / 2, 500)
        << "centred on the middle line";
  }
  for (const SDL_Vertex& v : vertices) EXPECT_EQ(v.color.a, 128) << "the tint goes to every vertex";
}

TEST(PerspectiveStrips, AMeshFollowsTheSameMapping) {
  ShapeMesh mesh;
  append_rounded_rect(mesh, PixelRect{100, 200, 400, 600}, 0, kFill, {0, 0, 0, 0}, 0);
  // A negative amount makes the left edge the far one.
  const engine::Perspective p{100, 400, 500, -0.25f};
  apply_perspective(mesh, 0, p);
  float top_left = 1e9f, top_right = 1e9f;
  for (const SDL_Vertex& v : mesh.vertices) {
    if (v.position.x < 101) top_left = std::min(top_left, v.position.y);
    if (v.position.x > 499) top_right = std::min(top_right, v.position.y);
  }
  EXPECT_GT(top_left, top_right) << "turned the other way, the left edge is the far, shorter one";
  // The near edge is not shortened, so its top is still 200, less the half pixel of the fading
  // edge.
  EXPECT_NEAR(top_right, 200 - 0.5f, 0.01f);
}

TEST(RasterSize, FollowsTheDrawnSizeInStepsAndKeepsTheAspect) {
  const PictureSize card{720, 1040};
  const auto [w, h] = raster_size(card, 360, 520);
  EXPECT_EQ(h, 520);
  EXPECT_EQ(w, 360);
  // Squeezed to a sliver during the flip: the raster of the full card is kept.
  EXPECT_EQ(raster_size(card, 20, 520), raster_size(card, 360, 520));
  // A pulse of a few per cent reuses a raster for each step of 4 pixels.
  const PictureSize icon{200, 200};
  std::set<std::pair<int, int>> sizes;
  for (int i = 0; i <= 32; ++i)
    sizes.insert(raster_size(icon, 100 + 0.25f * static_cast<float>(i), 100 + 0.25f * static_cast<float>(i)));
  // The 33 drawn sizes run from 100 to 108 in quarter pixels. Rounded up to multiples of 4 they
  // give just 100, 104 and 108.
  EXPECT_LE(sizes.size(), 3u);
  for (const auto& [iw, ih] : sizes) {
    EXPECT_EQ(iw % 4, 0);
    EXPECT_EQ(iw, ih);
    EXPECT_GE(iw, 100);
  }
  // Never smaller than drawn, so it is never blown up.
  const auto [bw, bh] = raster_size(icon, 101, 101);
  // The size 101 is no multiple of 4, so the raster takes a larger one.
  EXPECT_GE(bw, 101);
  EXPECT_GE(bh, 101);
}

}  // namespace
}  // namespace vantrel::desktop
