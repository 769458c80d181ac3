#include "frontends/common/text_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/utf8.h"

namespace vantrel::frontends {
namespace {

using platform::next_code_point;

// Measurements come from rounded glyph metrics: allow for float noise when comparing with a box.
constexpr float kTolerance = 1e-3f;

// The marks that sit on the letter before them: Latin's, and those of the scripts of own words
// written without a break inside a word (Hebrew points, Arabic vowels, Devanagari's and other
// Indic vowel signs, Thai's vowels and tones).
bool is_combining_mark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x0591 && c <= 0x05C7) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
         (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
         (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// An Indic virama joins the consonant after it to the one before.
bool is_virama(char32_t c) {
  return c == 0x094D || c == 0x09CD || c == 0x0A4D || c == 0x0ACD || c == 0x0B4D || c == 0x0BCD;
}

// Whether a line may never break between the two characters: before a mark, a variation
// selector, an emoji's skin tone or tag, after a virama, and on either side of a zero-width
// joiner, all of which make one picture with the character before them.
bool held_together(char32_t before, char32_t after) {
  return is_combining_mark(after) || (after >= 0xFE00 && after <= 0xFE0F) || (after >= 0x1F3FB && after <= 0x1F3FF) ||
         (after >= 0xE0020 && after <= 0xE007F) || after == 0x200D || before == 0x200D || is_virama(before);
}

struct CodePoint {
  std::size_t begin, end;  // bytes
  char32_t code;
};

std::vector<CodePoint> code_points(std::string_view text) {
  std::vector<CodePoint> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t begin = pos;
    const char32_t code = next_code_point(text, pos);
    out.push_back({begin, pos, code});
  }
  return out;
}

// A piece of a paragraph that is never broken, with the spaces after it, which a break drops.
struct Segment {
  std::string_view body;
  std::string_view trail;
  bool weak_after = false;  // the break after it lies between two ideographs
  bool hyphen = false;  // a piece cut from a word between two letters: a hyphen ends its line
  float body_width = 0;
  float trail_width = 0;
};

// The unbreakable pieces of a paragraph (no '\n', no leading or trailing spaces), from the
// breaker's opportunities less those between ideographs that would leave one of them alone.
std::vector<Segment> segments_of(std::string_view paragraph, const LineBreaker& breaker) {
  std::vector<LineBreak> breaks(paragraph.size(), LineBreak::None);
  breaker.breaks(paragraph, breaks);
  breaks.resize(paragraph.size(), LineBreak::None);
  const std::vector<CodePoint> points = code_points(paragraph);
  // run_before[i]: ideographs in a row ending at point i; run_after[i]: starting at point i.
  std::vector<int> run_before(points.size()), run_after(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    run_before[i] = is_ideograph(points[i].code) ? (i > 0 ? run_before[i - 1] : 0) + 1 : 0;
  }
  for (std::size_t i = points.size(); i-- > 0;) {
    run_after[i] = is_ideograph(points[i].code) ? (i + 1 < points.size() ? run_after[i + 1] : 0) + 1 : 0;
  }

  std::vector<Segment> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (breaks[points[i].end - 1] == LineBreak::None || held_together(points[i].code, points[i + 1].code)) continue;
    const bool weak = run_before[i] > 0 && run_after[i + 1] > 0;
    if (weak && (run_before[i] < 2 || run_after[i + 1] < 2)) continue;
    const std::string_view piece = paragraph.substr(start, points[i].end - start);
    const std::size_t body_end = piece.find_last_not_of(" \t") + 1;
    out.push_back({piece.substr(0, body_end), piece.substr(body_end), weak});
    start = points[i].end;
  }
  const std::string_view last = paragraph.substr(start);
  out.push_back({last, {}, false});
  return out;
}

constexpr std::string_view kHyphen = "-";

// Whether a character is part of a word that a hyphen may split: a letter or a digit of a script
// written with spaces (between two ideographs a line breaks without one).
bool hyphenates(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return !is_ideograph(c) && c != 0x00A0 && !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F);
}

float width_of(std::string_view body, bool hyphen, float size, const TextMeasurer& measurer) {
  return hyphen ? measurer.width(std::string(body) + std::string(kHyphen), size) : measurer.width(body, size);
}

// Cuts a segment too wide for a line between characters (a combining mark stays with its letter),
// with a hyphen where the cut splits a word between two letters, so that no piece of it is lost
// or looks like a word of its own. As few pieces as the line allows, and of about one length,
// so that a word's last line does not hold two letters.
void cut_segment(const Segment& segment, float max_width, float size, const TextMeasurer& measurer,
                 std::vector<Segment>& out) {
  const std::vector<CodePoint> points = code_points(segment.body);
  const auto hyphen_after = [&](std::size_t i) {
    return i + 1 < points.size() && hyphenates(points[i].code) && hyphenates(points[i + 1].code);
  };
  // Where a cut may fall: after point i, as the byte offset, with its hyphen.
  struct Cut {
    std::size_t end;
    bool hyphen;
    bool before_mark = false;  // the next line would start with a mark such as "." or "-"
  };
  auto piece = [&](std::size_t from, const Cut& to) {
    Segment s{segment.body.substr(from, to.end - from), {}, false};
    s.hyphen = to.hyphen;
    return s;
  };
  // As many pieces as taking each as long as the line allows gives.
  std::vector<Cut> greedy;
  std::vector<Cut> cuts;  // every place a cut may fall
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (held_together(points[i].code, points[i + 1].code)) continue;
    const Cut here{points[i].end, hyphen_after(i), hyphenates(points[i].code) && !hyphenates(points[i + 1].code)};
    // The piece up to the next place, with the hyphen it would end with were it cut there.
    std::size_t next = i + 1;
    while (next + 1 < points.size() && held_together(points[next].code, points[next + 1].code)) ++next;
    const bool next_hyphen = hyphen_after(next);
    if (start < here.end &&
        width_of(segment.body.substr(start, points[next].end - start), next_hyphen && next + 1 < points.size(), size,
                 measurer) > max_width + kTolerance) {
      greedy.push_back(here);
      start = here.end;
    }
    cuts.push_back(here);
  }
  if (greedy.empty()) {
    out.push_back(segment);
    return;
  }
  // The same number of pieces, cut where the word's width is divided evenly, when each of them
  // still fits the line; a place that needs a hyphen counts as a third of a piece further, one
  // before a mark of the word's own (a line starting with "." or "-") as two thirds.
  std::vector<float> reach;  // the width of the word up to each place
  reach.reserve(reach.size() + cuts.size());
  for (const Cut& c : cuts) reach.push_back(measurer.width(segment.body.substr(0, c.end), size));
  const std::size_t pieces = greedy.size() + 1;
  const float total = measurer.width(segment.body, size);
  const float hyphen_cost = total / static_cast<float>(pieces) / 3;
  const auto cost = [&](std::size_t c, float target) {
    return std::abs(reach[c] - target) + (cuts[c].hyphen ? hyphen_cost : 0) +
           (cuts[c].before_mark ? 2 * hyphen_cost : 0);
  };

  std::vector<Cut> even;
  std::size_t from = 0;
  for (std::size_t k = 1; k < pieces; ++k) {
    const float target = total * static_cast<float>(k) / static_cast<float>(pieces);
    std::size_t best = from;
    for (std::size_t c = from; c < cuts.size(); ++c) {
      if (cost(c, target) < cost(best, target)) best = c;
    }
    if (!even.empty() && cuts[best].end <= even.back().end) break;
    even.push_back(cuts[best]);
    from = best + 1;
    if (from >= cuts.size() && k + 1 < pieces) break;
  }
  bool even_fits = even.size() == greedy.size();
  for (std::size_t k = 0, begin = 0; even_fits && k <= even.size(); ++k) {
    const Cut end = k < even.size() ? even[k] : Cut{segment.body.size(), false};
    even_fits =
        width_of(segment.body.substr(begin, end.end - begin), end.hyphen, size, measurer) <= max_width + kTolerance;
    begin = end.end;
  }
  const std::vector<Cut>& chosen = even_fits ? even : greedy;
  std::size_t begin = 0;
  for (const Cut& c : chosen) {
    out.push_back(piece(begin, c));
    begin = c.end;
  }
  out.push_back({segment.body.substr(begin), segment.trail, segment.weak_after});
}

struct Measured {
  std::vector<Segment> segments;
  std::vector<float> prefix;  // prefix[k]: width of segments 0..k-1 with their trailing spaces
  bool overflow = false;  // a segment wider than the line

  // Width of the line of segments a..b (inclusive), without the spaces after b.
  float line(std::size_t a, std::size_t b) const { return prefix[b + 1] - prefix[a] - segments[b].trail_width; }
};

Measured measure(const std::vector<Segment>& segments, float max_width, float size, const TextMeasurer& measurer,
                 bool cut_long) {
  Measured m;
  for (const Segment& s : segments) {
    if (cut_long && measurer.width(s.body, size) > max_width + kTolerance) {
      cut_segment(s, max_width, size, measurer, m.segments);
    } else {
      m.segments.push_back(s);
    }
  }
  m.prefix.push_back(0);
  for (Segment& s : m.segments) {
    s.body_width = width_of(s.body, s.hyphen, size, measurer);
    s.trail_width = s.trail.empty() ? 0 : measurer.width(s.trail, size);
    if (s.body_width > max_width + kTolerance) m.overflow = true;
    m.prefix.push_back(m.prefix.back() + s.body_width + s.trail_width);
  }
  return m;
}

// Where the lines of a paragraph start (segment indices): the fewest lines, and of those the most
// even ones (least sum of squared room left on each line), a break between ideographs counting
// as a quarter of the line's squared width.
std::vector<std::size_t> line_starts(const Measured& m, float max_width) {
  const std::size_t n = m.segments.size();
  const auto fits = [&](std::size_t a, std::size_t b) { return a == b || m.line(a, b) <= max_width + kTolerance; };
  std::size_t count = 0;
  for (std::size_t a = 0; a < n; ++count) {
    std::size_t b = a;
    while (b + 1 < n && fits(a, b + 1)) ++b;
    a = b + 1;
  }
  if (count <= 1) return {0};

  const double weak_penalty = 0.25 * static_cast<double>(max_width) * max_width;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  // cost[l][j]: the best l lines holding segments 0..j-1; from[l][j]: where the last one starts.
  std::vector<std::vector<double>> cost(count + 1, std::vector<double>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(n + 1, 0));
  cost[0][0] = 0;
  for (std::size_t l = 1; l <= count; ++l) {
    for (std::size_t j = l; j <= n; ++j) {
      for (std::size_t a = j; a-- > l - 1;) {
        if (!fits(a, j - 1)) break;
        if (cost[l - 1][a] == kNone) continue;
        const double room = std::max(0.0f, max_width - m.line(a, j - 1));
        double c = cost[l - 1][a] + room * room;
        if (j < n && m.segments[j - 1].weak_after) c += weak_penalty;
        if (c < cost[l][j]) {
          cost[l][j] = c;
          from[l][j] = a;
        }
      }
    }
  }
  std::vector<std::size_t> starts(count);
  std::size_t j = n;
  for (std::size_t l = count; l > 0; --l) {
    starts[l - 1] = from[l][j];
    j = from[l][j];
  }
  return starts;
}

struct Paragraph {
  std::vector<Segment> segments;  // empty for an empty paragraph
};

// The text's paragraphs (split at '\n'), each without the spaces around it; a blank one is empty.
std::vector<std::string_view> paragraph_texts(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view p = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::size_t first = p.find_first_not_of(" \t\r");
    out.push_back(first == std::string_view::npos ? std::string_view{}
                                                  : p.substr(first, p.find_last_not_of(" \t\r") + 1 - first));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::vector<Paragraph> paragraphs_of(std::string_view text, const LineBreaker& breaker) {
  std::vector<Paragraph> out;
  for (const std::string_view p : paragraph_texts(text)) {
    Paragraph paragraph;
    if (!p.empty()) paragraph.segments = segments_of(p, breaker);
    out.push_back(std::move(paragraph));
  }
  return out;
}

FittedText attempt(const std::vector<Paragraph>& paragraphs, float box_width, float box_height, float size,
                   const TextMeasurer& measurer, bool cut_long) {
  FittedText fitted;
  fitted.size = size;
  fitted.line_height = kLineSpacing * size;
  bool overflow = false;
  for (const Paragraph& p : paragraphs) {
    if (p.segments.empty()) {
      fitted.lines.emplace_back();
      continue;
    }
    const Measured m = measure(p.segments, box_width, size, measurer, cut_long);
    overflow = overflow || m.overflow;
    // The breaks are chosen from the pieces' widths; a line measured whole can come out a little
    // wider (kerning across a piece's edge, whole-pixel advances). Where a line of several pieces
    // does, the paragraph is laid out again with less room by the difference, a few times at most.
    std::vector<std::string> lines;
    float room = box_width;
    for (int pass = 0; pass < 4; ++pass) {
      std::vector<std::size_t> starts = line_starts(m, room);
      starts.push_back(m.segments.size());
      lines.clear();
      float next_room = room;
      for (std::size_t l = 0; l + 1 < starts.size(); ++l) {
        std::string line;
        for (std::size_t k = starts[l]; k < starts[l + 1]; ++k) {
          line += m.segments[k].body;
          if (k + 1 < starts[l + 1]) {
            line += m.segments[k].trail;
          } else if (m.segments[k].hyphen) {
            line += kHyphen;
          }
        }
        const float whole = measurer.width(line, size);
        if (starts[l + 1] - starts[l] > 1 && whole > box_width + kTolerance) {
          const float pieces = m.line(starts[l], starts[l + 1] - 1);
          next_room = std::min({next_room, box_width - (whole - pieces) - 2 * kTolerance, room - (whole - box_width)});
        }
        lines.push_back(std::move(line));
      }
      if (next_room >= room) break;
      room = next_room;
    }
    for (std::string& line : lines) fitted.lines.push_back(std::move(line));
  }
  fitted.fits = !overflow && fitted.height() <= box_height + kTolerance;
  for (const std::string& line : fitted.lines) {
    fitted.widths.push_back(line.empty() ? 0 : measurer.width(line, size));
    if (fitted.widths.back() > box_width + kTolerance) fitted.fits = false;
  }
  return fitted;
}

// The text laid out as it stands, one line a paragraph, when each of them fits the width at the
// given size and all of them the height: no line needs a break, so the breaker is not asked (on
// the page it lays the text out in the document, the dearest step of fitting a short label).
std::optional<FittedText> as_it_stands(std::string_view text, float box_width, float box_height, float size,
                                       const TextMeasurer& measurer) {
  FittedText fitted;
  fitted.size = size;
  fitted.line_height = kLineSpacing * size;
  for (const std::string_view p : paragraph_texts(text)) {
    const float width = p.empty() ? 0 : measurer.width(p, size);
    if (width > box_width + kTolerance) return std::nullopt;
    fitted.lines.emplace_back(p);
    fitted.widths.push_back(width);
  }
  if (fitted.height() > box_height + kTolerance) return std::nullopt;
  return fitted;
}

}  // namespace

bool is_ideograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
         (c >= 0x3005 && c <= 0x3007) ||  // iteration mark, closing mark, ideographic zero
         (c >= 0x3041 && c <= 0x30FF) ||  // kana
         (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

FittedText fit_text(std::string_view text, float box_width, float box_height, float size, const TextMeasurer& measurer,
                    const LineBreaker& breaker, float min_scale) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    FittedText empty;
    empty.size = size;
    empty.line_height = kLineSpacing * size;
    return empty;
  }
  if (std::optional<FittedText> whole = as_it_stands(text, box_width, box_height, size, measurer)) return *whole;
  const std::vector<Paragraph> paragraphs = paragraphs_of(text, breaker);
  FittedText full = attempt(paragraphs, box_width, box_height, size, measurer, false);
  if (full.fits || size <= 0) return full;

  // Step k lays out at size * (1 - k * step); the last step is exactly the smallest size. A
  // smaller size never needs more room, so the first fitting step is found by bisection.
  const int last = std::max(1, static_cast<int>(std::ceil((1 - min_scale) / kTextScaleStep - 1e-4f)));
  const auto size_at = [&](int k) {
    return k >= last ? size * min_scale : size * (1 - static_cast<float>(k) * kTextScaleStep);
  };
  FittedText best = attempt(paragraphs, box_width, box_height, size_at(last), measurer, false);
  if (!best.fits) {
    FittedText cut = attempt(paragraphs, box_width, box_height, size_at(last), measurer, true);
    cut.fits = false;
    return cut;
  }
  int lo = 1, hi = last;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    FittedText fitted = attempt(paragraphs, box_width, box_height, size_at(mid), measurer, false);
    if (fitted.fits) {
      hi = mid;
      best = std::move(fitted);
    } else {
      lo = mid + 1;
    }
  }
  return best;
}

}  // namespace vantrel::frontends
