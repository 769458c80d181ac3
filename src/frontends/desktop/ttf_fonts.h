#pragma once

// The faces found by find_fonts(), opened with SDL2_ttf: measuring and drawing a line of text at
// a pixel size. Each character comes from the Latin face, or from the Chinese face (traditional
// or simplified, as the game's language is written) when the Latin face lacks it, or else from
// the face fontconfig offers for it (Arabic, Hebrew, Devanagari, Thai, colour emoji). A line is
// cut into runs of one face, script and direction (text_runs.h), each shaped by HarfBuzz inside
// SDL2_ttf in its direction and script. Also the TextMeasurer that the text-fitting rule uses with
// them.

#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "frontends/common/text_fit.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/text_runs.h"
#include "platform/text_coverage.h"

namespace vantrel::desktop {

// The middle of a line's ink lies this many em above its baseline (half a capital's height, and
// about the middle of an ideograph), so a line centred on it looks centred.
inline constexpr float kInkMiddle = 0.36f;

class TtfFonts {
 public:
  // Opens the faces; what cannot be opened is described in `problems` (one line each).
  TtfFonts(const FontChoice& choice, std::string& problems);
  ~TtfFonts();
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  bool usable() const { return faces_[kLatin]->font != nullptr; }
  // Chinese characters from the simplified-Chinese face (for a game in simplified characters) or
  // the traditional one; the simplified face, where it is missing, is the traditional one.
  void set_simplified_chinese(bool simplified) { simplified_ = simplified; }
  bool simplified_chinese() const { return simplified_; }
  // Whether a face of that weight (a fallback face included) has a glyph for the character.
  bool has_glyph(char32_t c, bool bold);
  // Whether the Latin face of that weight draws the character.
  bool in_latin_face(char32_t c, bool bold);
  // Whether every character of the text is drawn by a face, none as an empty box.
  bool can_draw(std::string_view text, bool bold);
  // Whether the text has a character drawn in colour (an emoji): such a text is drawn in its own
  // colours and the label's, not tinted afterwards.
  bool has_colour(std::string_view text, bool bold);
  float width(std::string_view text, int pixel_size, bool bold);
  // Draws the line in `ink` (its emoji in their colours) onto an ARGB surface, its baseline at
  // (x, baseline).
  void draw_line(SDL_Surface* target, std::string_view text, int pixel_size, bool bold, int x, int baseline,
                 SDL_Color ink = {255, 255, 255, 255});

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    // A face of bitmaps at one size only (the colour emoji), drawn at it and scaled.
    bool fixed = false;
    bool colour = false;
  };
  // The faces the choice names, by weight: [0] bold, [1] regular.
  static constexpr std::size_t kLatin = 0, kTraditional = 2, kSimplified = 4, kFallbacks = 6;

  TTF_Font* sized(Face& face, int pixel_size);
  // The weight the faces draw: a missing regular weight draws with the bold one.
  std::size_t weight(bool bold) const { return !bold && faces_[kLatin + 1]->font ? 1 : 0; }
  bool provides(std::size_t face, char32_t c) const;
  std::size_t chinese(bool bold) const;
  std::size_t fallback(char32_t c, bool bold, bool emoji);
  std::size_t face_of(char32_t c, const std::size_t* previous, char32_t next, bool bold);
  std::vector<TextRun> runs(std::string_view text, bool bold);
  // A fixed face's scale at that pixel size.
  float scale(const Face& face, int pixel_size) const;
  int run_width(const TextRun& run, int pixel_size);

  std::vector<std::unique_ptr<Face>> faces_;
  std::map<std::pair<std::string, int>, std::size_t> opened_;  // fallback faces by file and index
  std::map<std::tuple<char32_t, bool, bool>, std::size_t> fallback_of_;
  FontFallback fallback_finder_;
  bool simplified_ = false;
  bool ttf_started_ = false;
};

// Measures with one weight of the fonts; sizes are pixels, rounded to whole ones as drawn.
class TtfMeasurer final : public frontends::TextMeasurer {
 public:
  TtfMeasurer(TtfFonts& fonts, bool bold) : fonts_(fonts), bold_(bold) {}
  float width(std::string_view text, float size) const override;

 private:
  TtfFonts& fonts_;
  bool bold_;
};

// What the window can show: a text whose every character a face of both weights draws. Without
// any face nothing is drawn at all, and nothing is refused for it.
class FontCoverage final : public platform::TextCoverage {
 public:
  explicit FontCoverage(TtfFonts& fonts) : fonts_(&fonts) {}
  bool can_show(std::string_view text) const override {
    return !fonts_->usable() || (fonts_->can_draw(text, true) && fonts_->can_draw(text, false));
  }

 private:
  TtfFonts* fonts_;
};

// The whole pixel size text of that size is drawn at.
int pixel_size(float size);

}  // namespace vantrel::desktop
