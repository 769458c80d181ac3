#pragma once

// The reference space (1080 x 1920) scaled to fit the window's drawable pixels, centred, with bars
// on the sides that do not fit the portrait proportions.

#include <algorithm>

#include "engine/geometry.h"

namespace vantrel::desktop {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct Viewport {
  float scale = 1;  // pixels per reference unit
  float offset_x = 0, offset_y = 0;
  int pixel_width = 0, pixel_height = 0;  // the whole drawable

  static Viewport fit(int pixel_width, int pixel_height) {
    Viewport v;
    v.pixel_width = pixel_width;
    v.pixel_height = pixel_height;
    v.scale = std::max(0.0f, std::min(pixel_width / engine::kReferenceWidth, pixel_height / engine::kReferenceHeight));
    v.offset_x = (pixel_width - engine::kReferenceWidth * v.scale) / 2;
    v.offset_y = (pixel_height - engine::kReferenceHeight * v.scale) / 2;
    return v;
  }

  PixelRect to_pixels(const engine::Rect& r) const {
    return {offset_x + r.x * scale, offset_y + r.y * scale, r.w * scale, r.h * scale};
  }
  // The reference area itself, in pixels.
  PixelRect area() const { return to_pixels({0, 0, engine::kReferenceWidth, engine::kReferenceHeight}); }

  // A drawable pixel position in reference coordinates (outside the area for a press on a bar).
  float reference_x(float pixel_x) const { return scale > 0 ? (pixel_x - offset_x) / scale : 0; }
  float reference_y(float pixel_y) const { return scale > 0 ? (pixel_y - offset_y) / scale : 0; }

  bool operator==(const Viewport&) const = default;
};

}  // namespace vantrel::desktop
