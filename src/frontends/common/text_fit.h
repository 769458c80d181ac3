#pragma once

// The one rule that fits a label's text into its box, for every front end that draws text: where
// the lines break and what size the text is drawn at. The front end supplies the two things that
// depend on it: how wide a piece of text is in its font (TextMeasurer), and where Unicode line
// breaking allows a break (LineBreaker). Everything else, the size steps, the line height, the
// balancing of lines and the rules for ideographs, is here, so every front end decides the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::frontends {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of one line of UTF-8 text at a size (the em size, in the caller's units).
  virtual float width(std::string_view text, float size) const = 0;
};

enum class LineBreak : std::uint8_t { None, Allowed, Mandatory };

class LineBreaker {
 public:
  virtual ~LineBreaker() = default;
  // Sets out to one entry per byte of the UTF-8 text: whether a line may break after that byte.
  // Bytes inside a character are None; the entry of the last byte is ignored.
  virtual void breaks(std::string_view text, std::vector<LineBreak>& out) const = 0;
};

// A label may shrink down to this fraction of its given size before its text counts as too big.
inline constexpr float kMinTextScale = 0.55f;
// A label's own limit when it has one (above 0), otherwise the usual one.
inline float min_text_scale(float label_min_scale) { return label_min_scale > 0 ? label_min_scale : kMinTextScale; }
// The size shrinks in steps of this fraction of the given size.
inline constexpr float kTextScaleStep = 0.025f;
// Lines are this many em apart: room for accents on capitals above and descenders below.
inline constexpr float kLineSpacing = 1.2f;

struct FittedText {
  float size = 0;  // the size the lines are laid out at
  float line_height = 0;  // at that size
  std::vector<std::string> lines;
  std::vector<float> widths;  // of each line, as measured
  bool fits = true;  // every line within the width and all of them within the height

  float height() const { return line_height * static_cast<float>(lines.size()); }
};

// Lays the text out at the given size if it fits the box, otherwise at the largest step down to
// min_scale * size that fits. When even that does not fit, the layout is at the smallest size with
// words too long for a line cut between characters, a hyphen ending the line where the cut falls
// between two letters, and fits is false.
//
// Lines break where the breaker allows, and at '\n'. Spaces at a break are dropped. Of the
// layouts with the fewest lines, the one whose lines are most even is taken, so a short last
// word never stands alone where an earlier break leaves room for it. A break between two
// ideographs is taken only where no break at a space or punctuation does about as well, and
// never leaves a single ideograph of a run on either side, so a two-character word stays whole.
FittedText fit_text(std::string_view text, float box_width, float box_height, float size, const TextMeasurer& measurer,
                    const LineBreaker& breaker, float min_scale = kMinTextScale);

// Whether a code point is an ideograph, kana or hangul: between two of these a break splits a
// word of a language written without spaces.
bool is_ideograph(char32_t code);

}  // namespace vantrel::frontends
