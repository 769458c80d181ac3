/*
 * Fits text into boxes, using widths and line breaks that the browser host supplies.
 * CanvasMeasurer and BrowserLineBreaker wrap those two host calls, and frontends::fit_text works
 * through them to find a size and lines. CanvasText::fit keeps its results for reuse, while
 * fitted_json fits afresh on each call and writes the outcome as JSON.
 */
#include "frontends/web/canvas_text.h"

#include <cstdio>

#include "frontends/web/host.h"

namespace vantrel::web {
namespace {

// More distinct texts than any scene shows; past it the kept layouts start again.
constexpr std::size_t kMaxLayouts = 512;

void append_json_string(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

float CanvasMeasurer::width(std::string_view text, float size) const {
  if (text.empty()) return 0;
  return static_cast<float>(vantrel_host_text_width(text.data(), static_cast<int>(text.size()), size, bold_ ? 1 : 0));
}

void BrowserLineBreaker::breaks(std::string_view text, std::vector<frontends::LineBreak>& out) const {
  // One flag for each byte of the text, so an index here is a byte offset and not a character
  // count. Bytes the host leaves at zero allow no break.
  std::vector<unsigned char> found(text.size(), 0);
  if (!text.empty()) vantrel_host_line_breaks(text.data(), static_cast<int>(text.size()), found.data());
  out.assign(text.size(), frontends::LineBreak::None);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (found[i] != 0) out[i] = frontends::LineBreak::Allowed;
  }
}

const frontends::FittedText& CanvasText::fit(const std::string& text, float box_w, float box_h, float size, bool bold,
                                             float min_scale) {
  Key key{text, bold, box_w, box_h, size, min_scale};
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  // With 512 layouts kept, the next new one empties the table and then goes in alone. This ends
  // the life of every reference fit returned before, so a caller must not hold one across another
  // call.
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  const CanvasMeasurer measurer(bold);
  frontends::FittedText fitted =
      frontends::fit_text(text, box_w, box_h, size, measurer, breaker_, frontends::min_text_scale(min_scale));
  return layouts_.emplace(std::move(key), std::move(fitted)).first->second;
}

std::string joined_lines(const frontends::FittedText& fitted) {
  std::string out;
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += fitted.lines[i];
  }
  return out;
}

}  // namespace vantrel::web

namespace vantrel::web {

// A text that fits on one line gives, for example, {"size":48.0000,"fits":true,"lines":["Play"]}.
std::string fitted_json(const std::string& text, float box_w, float box_h, float size, bool bold, float min_scale) {
  const CanvasMeasurer measurer(bold);
  const frontends::FittedText fitted = frontends::fit_text(text, box_w, box_h, size, measurer, BrowserLineBreaker{},
                                                           frontends::min_text_scale(min_scale));
  char number[32];
  std::snprintf(number, sizeof number, "%.4f", static_cast<double>(fitted.size));
  std::string out =
      std::string("{\"size\":") + number + ",\"fits\":" + (fitted.fits ? "true" : "false") + ",\"lines\":[";
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, fitted.lines[i]);
  }
  return out + "]}";
}

}  // namespace vantrel::web
