#pragma once

// Where the words of a label go: lines wrapped to the label's width, and a size stepped down until
// the lines fit the label's box. Pure layout: the glyph widths come through TextMeasurer, so the
// same code runs with the real font in the renderer and in tests, and with a fake one in tests.

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::desktop {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of one line of UTF-8 text at a size (the em size, in the caller's units).
  virtual float width(std::string_view text, float size) const = 0;
  // Distance from one baseline to the next at a size.
  virtual float line_height(float size) const = 0;
};

// A label may shrink down to this fraction of its given size before its text counts as too big.
inline constexpr float kMinTextScale = 0.55f;
// A label's own limit when it has one (above 0), otherwise the usual one.
inline float min_text_scale(float label_min_scale) { return label_min_scale > 0 ? label_min_scale : kMinTextScale; }
// The size shrinks in steps of this fraction of the given size.
inline constexpr float kTextScaleStep = 0.025f;

struct TextLayout {
  float size = 0;         // the size the lines are laid out at
  float line_height = 0;  // at that size
  std::vector<std::string> lines;
  std::vector<float> widths;  // of each line
  bool fits = true;  // every line within the width and all of them within the height

  float height() const { return line_height * static_cast<float>(lines.size()); }
};

// Breaks text into lines no wider than max_width: at spaces (the space is dropped at the break),
// between two CJK characters (not before closing or after opening punctuation), and at '\n'.
// A word wider than max_width sets `overflow` and stays whole on a line of its own, or with
// split_long_words is cut between characters.
std::vector<std::string> wrap_text(std::string_view text, float max_width, float size, const TextMeasurer& measurer,
                                   bool& overflow, bool split_long_words = false);

// Lays the text out at the given size if it fits the box, otherwise at the largest step down to
// min_scale * size that fits. When even that does not fit, the layout is at the smallest size with
// long words cut between characters, and fits is false.
TextLayout layout_text(std::string_view text, float box_width, float box_height, float size,
                       const TextMeasurer& measurer, float min_scale = kMinTextScale);

// Whether a code point is a CJK character, between two of which a line may break.
bool is_cjk(char32_t code);

}  // namespace vantrel::desktop
