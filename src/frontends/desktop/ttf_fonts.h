#pragma once

// The faces found by find_fonts(), opened with SDL2_ttf: measuring and drawing a line of text at
// a pixel size, each character from the Latin face, or from the Chinese face when the Latin face
// lacks it. Also the TextMeasurer that the text-fitting rule uses with them.

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontends/desktop/font_finder.h"
#include "frontends/common/text_fit.h"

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

  bool usable() const { return latin_[0].font != nullptr; }
  // Whether the Latin or the Chinese face of that weight has a glyph for the character.
  bool has_glyph(char32_t c, bool bold);
  // Whether the Latin face of that weight draws the character.
  bool in_latin_face(char32_t c, bool bold);
  float width(std::string_view text, int pixel_size, bool bold);
  // Draws the line white onto an ARGB surface, its baseline at (x, baseline).
  void draw_line(SDL_Surface* target, std::string_view text, int pixel_size, bool bold, int x, int baseline);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  struct Run {
    Face* face;
    std::string text;
  };
  TTF_Font* sized(Face& face, int pixel_size);
  // The faces drawing that weight: a missing regular weight draws with the bold one.
  int weight(bool bold) const;
  std::vector<Run> runs(std::string_view text, bool bold);

  Face latin_[2];  // [0] bold, [1] regular
  Face chinese_[2];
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

// The whole pixel size text of that size is drawn at.
int pixel_size(float size);

}  // namespace vantrel::desktop
