#pragma once

// Rectangles and colours in the 1080 x 1920 reference space (origin top left, y down).

#include <cstdint>

namespace vantrel::engine {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float center_x() const { return x + w / 2; }
  float center_y() const { return y + h / 2; }
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// 0xRRGGBB with an optional alpha.
constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
               static_cast<std::uint8_t>(hex), alpha};
}

// Scale, offset and turn applied to an object and everything under it, around the object's centre.
// `turn` is a rotation about the vertical axis in degrees (0: facing the viewer, 90: edge on);
// it narrows the object by its cosine and gives it perspective (see Perspective).
struct Transform {
  float scale_x = 1, scale_y = 1, offset_x = 0, offset_y = 0, alpha = 1, turn = 0;
  bool operator==(const Transform&) const = default;
};

// How much shorter the far edge of a turned object is at a quarter turn, as a fraction of its height.
inline constexpr float kPerspectiveTaper = 0.22f;

// A hint of perspective over a horizontal span: the vertical distance of every point from
// `centre_y` is scaled by a factor that goes linearly from 1 at the near edge to 1 - |taper| at the
// far edge (the right edge when taper > 0, the left one when taper < 0). Vertical lines stay
// vertical, so a front end can draw anything under it as thin vertical strips.
struct Perspective {
  float left = 0, width = 0, centre_y = 0, taper = 0;

  bool none() const { return taper == 0 || width <= 0; }
  float factor_at(float x) const {
    if (none()) return 1;
    float f = (x - left) / width;
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    return taper > 0 ? 1 - taper * f : 1 + taper * (1 - f);
  }
  float map_y(float x, float y) const { return centre_y + (y - centre_y) * factor_at(x); }
  bool operator==(const Perspective&) const = default;
};

}  // namespace vantrel::engine
