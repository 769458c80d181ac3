#pragma once

// The look of the game: a party at night, dark and warm, bold rounded shapes, big touch targets.

#include "engine/geometry.h"
#include "engine/widgets.h"

namespace vantrel::scenes::theme {

using engine::Color;
using engine::rgb;

inline constexpr Color kNight = rgb(0x1B1030);
inline constexpr Color kPlum = rgb(0x2C1B47);
inline constexpr Color kLightPlum = rgb(0x4A2F6E);
inline constexpr Color kAmber = rgb(0xF5A623);
inline constexpr Color kCoral = rgb(0xFF6B5A);
inline constexpr Color kRose = rgb(0xE94F88);
inline constexpr Color kCream = rgb(0xFFF1DC);
inline constexpr Color kLilac = rgb(0xB7A3D6);
inline constexpr Color kTeal = rgb(0x3CC9A7);
inline constexpr Color kInk = rgb(0x2C1B47);

// Smallest side of anything a finger presses, in reference pixels.
inline constexpr float kMinTouch = 130;

inline engine::TextStyle text(float size, Color color = kCream, bool bold = true,
                              engine::TextAlign align = engine::TextAlign::Center) {
  return engine::TextStyle{size, color, align, bold};
}

}  // namespace vantrel::scenes::theme
