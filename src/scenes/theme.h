#pragma once

// The look of the game: a party at night, dark and warm, bold rounded shapes, big touch targets.

#include "engine/geometry.h"
#include "engine/widgets.h"
#include "scenes/contrast.h"

namespace vantrel::scenes::theme {

using engine::Color;
using engine::rgb;

inline constexpr Color kNight = rgb(0x1B1030);
inline constexpr Color kPlum = rgb(0x2C1B47);
inline constexpr Color kLightPlum = rgb(0x4A2F6E);
inline constexpr Color kAmber = rgb(0xF5A623);
inline constexpr Color kCoral = rgb(0xFF6B5A);
inline constexpr Color kCream = rgb(0xFFF1DC);
inline constexpr Color kLilac = rgb(0xB7A3D6);
inline constexpr Color kTeal = rgb(0x3CC9A7);
inline constexpr Color kInk = rgb(0x2C1B47);
inline constexpr Color kBackdrop = rgb(0x140B26);  // behind the card while it is dealt
inline constexpr Color kInkSoft = rgb(0x5A3B82);  // captions on the card's face
inline constexpr Color kGlyphDark = rgb(0x1B1030);  // pictures on the light fills (amber, teal)
inline constexpr Color kShadow = rgb(0x05020C, 150);
inline constexpr Color kCardFace = rgb(0xFFF1DC);  // the lightest colour under the card face's texts

// Texts drawn at one size, whatever each would fit to alone (engine::TextStyle::fit_group): the
// captions of a row of buttons, the names of the languages, two answers side by side.
enum FitGroup : int {
  kNoGroup = 0,
  kHomeCaptions,
  kEndCaptions,
  kLanguageNames,
  kRevealAnswers,
  kOverlayAnswers,
  kLinkNames,
};

// How long the veil over a newly loaded screen takes to clear, in seconds.
inline constexpr float kSceneTransition = 0.18f;

inline engine::TextStyle text(float size, Color color = kCream, bool bold = true,
                              engine::TextAlign align = engine::TextAlign::Center) {
  return engine::TextStyle{size, color, align, bold};
}

// A text of a group drawn at one size.
inline engine::TextStyle grouped(engine::TextStyle style, FitGroup group) {
  style.fit_group = group;
  return style;
}

// The short captions under picture buttons.
inline constexpr float kCaptionSize = 40;

// Text and glyphs on a control's fill: cream on the dark fills, night on the light ones.
inline Color ink_on(Color fill) {
  return contrast_ratio(kCream, fill) >= contrast_ratio(kGlyphDark, fill) ? kCream : kGlyphDark;
}

// The secret word: big enough to read from arm's length, shrinking far for the longest words.
inline engine::TextStyle word_text() {
  engine::TextStyle style = text(150, kInk);
  style.min_scale = 0.36f;
  return style;
}

}  // namespace vantrel::scenes::theme
