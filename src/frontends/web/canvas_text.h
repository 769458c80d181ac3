#pragma once

// The page's side of the text-fitting rule: widths measured with the canvas in the font the page
// draws with, line breaks from the browser's own line breaker, and the fitted layouts kept, since
// the same labels are drawn frame after frame.

#include <map>
#include <string>
#include <tuple>

#include "frontends/common/text_fit.h"

namespace vantrel::web {

class CanvasMeasurer final : public frontends::TextMeasurer {
 public:
  explicit CanvasMeasurer(bool bold) : bold_(bold) {}
  float width(std::string_view text, float size) const override;

 private:
  bool bold_;
};

class BrowserLineBreaker final : public frontends::LineBreaker {
 public:
  void breaks(std::string_view text, std::vector<frontends::LineBreak>& out) const override;
};

class CanvasText {
 public:
  // The layout of a text in a box of the reference space, at a size (min_scale: the label's own
  // limit to shrinking, 0 for the usual one).
  const frontends::FittedText& fit(const std::string& text, float box_w, float box_h, float size, bool bold,
                                   float min_scale);

 private:
  using Key = std::tuple<std::string, bool, float, float, float, float>;
  std::map<Key, frontends::FittedText> layouts_;
  BrowserLineBreaker breaker_;
};

// A fitting as JSON, {"size":S,"lines":[...]}, for the page's tests.
std::string fitted_json(const std::string& text, float box_w, float box_h, float size, bool bold, float min_scale);

// The lines of a layout as the page draws them: one string, '\n' between them.
std::string joined_lines(const frontends::FittedText& fitted);

}  // namespace vantrel::web
