// Any text in any box: no crash and no undefined behaviour, whatever the breaker allows (even
// inside a character); the lines hold every character of the text but the spaces, in order, and
// nothing else but a hyphen ending a line where a word was cut; the
// size stays between the smallest step and the given size; a layout said to fit lies inside its
// box. The first three bytes choose the box and the size, the fourth the breaks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/common/text_fit.h"
#include "platform/utf8.h"

namespace {

using namespace vantrel::frontends;
using vantrel::platform::for_each_code_point;

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "text fit: %s for the text \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// Widths from the code point alone: marks take no room, ideographs a full em.
class Measurer final : public TextMeasurer {
 public:
  float width(std::string_view text, float size) const override {
    float w = 0;
    for_each_code_point(text, [&](char32_t c) {
      w += (c >= 0x300 && c <= 0x36F) ? 0.0f : c == U' ' ? 0.25f : is_ideograph(c) ? 1.0f : 0.3f + (c % 5) * 0.1f;
    });
    return w * size;
  }
};

// A break after every byte that the pattern picks, wherever it lies.
class Breaker final : public LineBreaker {
 public:
  explicit Breaker(std::uint8_t pattern) : pattern_(pattern) {}
  void breaks(std::string_view text, std::vector<LineBreak>& out) const override {
    out.assign(text.size(), LineBreak::None);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<std::uint8_t>(text[i]);
      if (byte == ' ' || ((byte ^ pattern_) & 3) == 0) out[i] = LineBreak::Allowed;
    }
  }

 private:
  std::uint8_t pattern_;
};

std::string without_spaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || size > 4096) return 0;
  const float width = 1.0f + data[0] * 4.0f;
  const float height = 1.0f + data[1] * 4.0f;
  const float font = 1.0f + data[2] * 0.5f;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
  const FittedText fitted = fit_text(text, width, height, font, Measurer{}, Breaker{data[3]});

  // The lines, read one after the other against the text: a hyphen at the end of a line that
  // the text does not have there is the cut's own.
  const std::string expected = without_spaces(text);
  std::size_t at = 0;
  for (std::size_t l = 0; l < fitted.lines.size(); ++l) {
    const std::string line = without_spaces(fitted.lines[l]);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (at < expected.size() && expected[at] == line[i]) {
        ++at;
      } else if (!(line[i] == '-' && i + 1 == line.size() && l + 1 < fitted.lines.size())) {
        fail("the lines lose or add characters", text);
      }
    }
  }
  if (at != expected.size()) fail("the lines lose characters", text);
  if (fitted.widths.size() != fitted.lines.size()) fail("a line without its width", text);
  if (fitted.size > font + 1e-3f || fitted.size < font * kMinTextScale - 1e-3f) fail("a size out of range", text);
  if (fitted.fits) {
    for (float w : fitted.widths) {
      if (w > width + 1e-2f) fail("a line wider than the box in a layout that fits", text);
    }
    if (fitted.height() > height + 1e-2f) fail("lines taller than the box in a layout that fits", text);
  }
  return 0;
}
