#include "frontends/desktop/text_layout.h"

#include <algorithm>
#include <cmath>

#include "frontends/desktop/utf8.h"

namespace vantrel::desktop {
namespace {

// Measurements come from rounded glyph metrics: allow for float noise when comparing with a box.
constexpr float kTolerance = 1e-3f;

// Punctuation that must not start a line, and punctuation that must not end one.
constexpr std::u32string_view kNoBreakBefore = U"、。，．：；！？）］｝」』】〉》〕〗〙〛ー々ゝゞ〃・…‥";
constexpr std::u32string_view kNoBreakAfter = U"（［｛「『【〈《〔〖〘〚";

bool may_break_between(char32_t before, char32_t after) {
  if (!is_cjk(before) || !is_cjk(after)) return false;
  return kNoBreakBefore.find(after) == std::u32string_view::npos &&
         kNoBreakAfter.find(before) == std::u32string_view::npos;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t'; }

// A piece of a paragraph that is never broken, with the spaces that precede it.
struct Segment {
  std::string lead;
  std::string body;
};

std::vector<Segment> segments_of(std::string_view paragraph) {
  std::vector<Segment> out;
  Segment current;
  char32_t previous = 0;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(paragraph, pos);
    const std::string_view bytes = paragraph.substr(start, pos - start);
    if (is_space(c)) {
      if (!current.body.empty()) {
        out.push_back(std::move(current));
        current = {};
      }
      current.lead += bytes;
    } else {
      if (!current.body.empty() && may_break_between(previous, c)) {
        out.push_back(std::move(current));
        current = {};
      }
      current.body += bytes;
    }
    previous = c;
  }
  if (!current.body.empty()) out.push_back(std::move(current));
  return out;
}

// Cuts a word too wide for a line between characters; every piece but the last becomes a line.
void split_word(std::string& word, float max_width, float size, const TextMeasurer& measurer,
                std::vector<std::string>& lines) {
  while (measurer.width(word, size) > max_width + kTolerance) {
    std::size_t pos = 0, cut = 0;
    while (pos < word.size()) {
      std::size_t next = pos;
      next_code_point(word, next);
      if (cut > 0 && measurer.width(std::string_view(word).substr(0, next), size) > max_width + kTolerance) break;
      cut = next;
      pos = next;
    }
    if (cut >= word.size()) return;
    lines.push_back(word.substr(0, cut));
    word.erase(0, cut);
  }
}

void wrap_paragraph(std::string_view paragraph, float max_width, float size, const TextMeasurer& measurer,
                    bool& overflow, bool split_long_words, std::vector<std::string>& lines) {
  const std::vector<Segment> segments = segments_of(paragraph);
  if (segments.empty()) {
    lines.emplace_back();
    return;
  }
  std::string current;
  bool started = false;
  for (const Segment& segment : segments) {
    if (started) {
      std::string candidate = current + segment.lead + segment.body;
      if (measurer.width(candidate, size) <= max_width + kTolerance) {
        current = std::move(candidate);
        continue;
      }
      lines.push_back(std::move(current));
    }
    current = segment.body;
    started = true;
    if (measurer.width(current, size) > max_width + kTolerance) {
      overflow = true;
      if (split_long_words) split_word(current, max_width, size, measurer, lines);
    }
  }
  lines.push_back(std::move(current));
}

TextLayout attempt(std::string_view text, float box_width, float box_height, float size,
                   const TextMeasurer& measurer, bool split_long_words) {
  TextLayout layout;
  layout.size = size;
  layout.line_height = measurer.line_height(size);
  bool overflow = false;
  layout.lines = wrap_text(text, box_width, size, measurer, overflow, split_long_words);
  layout.fits = !overflow && layout.height() <= box_height + kTolerance;
  for (const std::string& line : layout.lines) {
    layout.widths.push_back(measurer.width(line, size));
    if (layout.widths.back() > box_width + kTolerance) layout.fits = false;
  }
  return layout;
}

}  // namespace

bool is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) ||   // radicals
         (c >= 0x3000 && c <= 0x30FF) ||   // CJK symbols and punctuation, kana
         (c >= 0x3100 && c <= 0x31FF) ||   // bopomofo, kana extensions
         (c >= 0x3400 && c <= 0x4DBF) ||   // extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

std::vector<std::string> wrap_text(std::string_view text, float max_width, float size, const TextMeasurer& measurer,
                                   bool& overflow, bool split_long_words) {
  std::vector<std::string> lines;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    wrap_paragraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                   max_width, size, measurer, overflow, split_long_words, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextLayout layout_text(std::string_view text, float box_width, float box_height, float size,
                       const TextMeasurer& measurer, float min_scale) {
  TextLayout full = attempt(text, box_width, box_height, size, measurer, false);
  if (full.fits || size <= 0) return full;

  // Step k lays out at size * (1 - k * step); the last step is exactly the smallest size. A
  // smaller size never needs more room, so the first fitting step is found by bisection.
  const int last = std::max(1, static_cast<int>(std::ceil((1 - min_scale) / kTextScaleStep - 1e-4f)));
  const auto size_at = [&](int k) { return k >= last ? size * min_scale : size * (1 - static_cast<float>(k) * kTextScaleStep); };
  TextLayout smallest = attempt(text, box_width, box_height, size_at(last), measurer, false);
  if (!smallest.fits) return attempt(text, box_width, box_height, size_at(last), measurer, true);
  int lo = 1, hi = last;
  TextLayout best = std::move(smallest);
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    TextLayout layout = attempt(text, box_width, box_height, size_at(mid), measurer, false);
    if (layout.fits) {
      hi = mid;
      best = std::move(layout);
    } else {
      lo = mid + 1;
    }
  }
  return best;
}

}  // namespace vantrel::desktop
