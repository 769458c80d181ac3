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

// Scale and offset applied to an object and everything under it, around the object's centre.
struct Transform {
  float scale_x = 1, scale_y = 1, offset_x = 0, offset_y = 0, alpha = 1;
  bool operator==(const Transform&) const = default;
};

}  // namespace vantrel::engine
