/*
 * Splits a line of text into runs that share a face, then measures or draws them one after another
 * from left to right. width() and draw_line() use the same runs, sizes and advances, so a line
 * takes the room it was measured to need. The faces hold a current size that each use may change,
 * so even measuring alters shared state. When the bold Latin face is not open, usable() is false,
 * width() gives 0 and draw_line() draws nothing.
 */
#include "frontends/desktop/ttf_fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace vantrel::desktop {
namespace {

using platform::next_code_point;

// Opened at this size; every use sets its own size first.
constexpr int kOpenSize = 32;

// An empty path gives null without a message, as the face is simply not there; a failed open gives
// null and adds a line to problems.
TTF_Font* open_face(const FontFace& face, std::string& problems) {
  if (face.path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), kOpenSize, face.index);
  if (!font) {
    problems += "cannot open the font " + face.path + " (face " + std::to_string(face.index) + "): " + TTF_GetError() + "\n";
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

}  // namespace

// Never below 1, so a size of 0.3 still gives one pixel.
int pixel_size(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TtfFonts::TtfFonts(const FontChoice& choice, std::string& problems) {
  if (TTF_Init() != 0) {
    problems += std::string("SDL2_ttf cannot start: ") + TTF_GetError() + "\n";
    return;
  }
  ttf_started_ = true;
  latin_[0].font = open_face(choice.bold, problems);
  // Without a regular path the bold file is opened a second time, as a separate font with its own
  // current size.
  latin_[1].font = open_face(choice.regular.path.empty() ? choice.bold : choice.regular, problems);
  chinese_[0].font = open_face(choice.chinese_bold, problems);
  chinese_[1].font =
      open_face(choice.chinese_regular.path.empty() ? choice.chinese_bold : choice.chinese_regular, problems);
}

TtfFonts::~TtfFonts() {
  for (Face* faces : {latin_, chinese_}) {
    for (int i = 0; i < 2; ++i) {
      if (faces[i].font) TTF_CloseFont(faces[i].font);
    }
  }
  // Must follow the closing of the fonts, which need SDL2_ttf still running.
  if (ttf_started_) TTF_Quit();
}

TTF_Font* TtfFonts::sized(Face& face, int pixel_size) {
  // Changing the size drops the face's glyph cache: only do it when the size really changes.
  if (face.size != pixel_size) {
    TTF_SetFontSize(face.font, pixel_size);
    face.size = pixel_size;
  }
  return face.font;
}

// The Latin faces alone decide: if the regular one did not open, the Chinese text is bold too, so
// that a line does not mix weights.
int TtfFonts::weight(bool bold) const { return !bold && latin_[1].font ? 1 : 0; }

bool TtfFonts::has_glyph(char32_t c, bool bold) {
  const int w = weight(bold);
  for (Face* face : {&latin_[w], &chinese_[w]}) {
    if (face->font && TTF_GlyphIsProvided32(face->font, static_cast<Uint32>(c))) return true;
  }
  return false;
}

bool TtfFonts::in_latin_face(char32_t c, bool bold) {
  const Face& face = latin_[weight(bold)];
  return face.font && TTF_GlyphIsProvided32(face.font, static_cast<Uint32>(c));
}

// Needs usable() to hold, since the main face's font is used untested. With a Chinese face that
// has the ideograph, "A中B" gives three runs: Latin, Chinese, Latin.
std::vector<TtfFonts::Run> TtfFonts::runs(std::string_view text, bool bold) {
  const int w = weight(bold);
  Face* main = &latin_[w];
  Face* fallback = chinese_[w].font ? &chinese_[w] : nullptr;
  std::vector<Run> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(text, pos);
    const std::string_view bytes = text.substr(start, pos - start);
    // A combining mark stays with the letter it marks; anything else comes from the Latin face
    // when it has it, and only what it lacks (Chinese) from the Chinese face.
    const bool mark = (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF);
    if (mark && !out.empty()) {
      out.back().text += bytes;
      continue;
    }
    Face* face = main;
    // A character that neither face has stays with the Latin face.
    if (fallback && !TTF_GlyphIsProvided32(main->font, static_cast<Uint32>(c)) &&
        TTF_GlyphIsProvided32(fallback->font, static_cast<Uint32>(c))) {
      face = fallback;
    }
    if (!out.empty() && out.back().face == face) {
      out.back().text += bytes;
    } else {
      out.push_back({face, std::string(bytes)});
    }
  }
  return out;
}

float TtfFonts::width(std::string_view text, int pixel_size, bool bold) {
  if (!usable()) return 0;
  int total = 0;
  for (Run& run : runs(text, bold)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(sized(*run.face, pixel_size), run.text.c_str(), &w, &h) == 0) total += w;
  }
  return static_cast<float>(total);
}

void TtfFonts::draw_line(SDL_Surface* target, std::string_view text, int pixel_size, bool bold, int x, int baseline) {
  if (!usable()) return;
  const SDL_Color white{255, 255, 255, 255};
  for (Run& run : runs(text, bold)) {
    TTF_Font* font = sized(*run.face, pixel_size);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
    if (!line) continue;
    // Takes each face's own ascent off the common baseline, so that runs of different faces line
    // up: baseline 40 and ascent 30 put the top at 10.
    SDL_Rect at{x, baseline - TTF_FontAscent(font), line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, target, &at);
    int w = 0, h = 0;
    // Advances by the measured width, as width() adds it up, not by the width of the rendered
    // surface.
    TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
    x += w;
    SDL_FreeSurface(line);
  }
}

float TtfMeasurer::width(std::string_view text, float size) const {
  return fonts_.width(text, pixel_size(size), bold_);
}

}  // namespace vantrel::desktop
