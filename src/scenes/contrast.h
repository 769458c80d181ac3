#pragma once

// Contrast between colours as readability guidelines measure it: relative luminance of the sRGB
// colour, and the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, from 1 to 21.

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace vantrel::scenes {

inline float relative_luminance(engine::Color c) {
  auto linear = [](std::uint8_t v) {
    const float s = static_cast<float>(v) / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float contrast_ratio(engine::Color a, engine::Color b) {
  const float la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` laid over an opaque `below` with top's alpha.
inline engine::Color over(engine::Color top, engine::Color below) {
  const float a = static_cast<float>(top.a) / 255.0f;
  auto mix = [a](std::uint8_t t, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(t) * a + static_cast<float>(b) * (1 - a)));
  };
  return engine::Color{mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

}  // namespace vantrel::scenes
