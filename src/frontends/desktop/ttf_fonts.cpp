/*
 * Measures and draws lines of text with a growing list of faces. The first six slots are for the
 * faces the choice names, and fallback faces are appended behind them when a character needs one,
 * so an index into the list stays valid. Text goes through runs(), which asks face_of() for each
 * character unless the line is plain ASCII, and then run by run through run_width(). That call
 * leaves its size, direction and script set on the shared font, so drawing must make it before
 * rendering a run. Measuring and drawing use the same rounded run widths and so agree.
 */
#include "frontends/desktop/ttf_fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace vantrel::desktop {
namespace {

using platform::next_code_point;

// Opened at this size; every use sets its own size first. A face of bitmaps keeps the size it is
// opened at, the colour emoji's 109 pixels.
constexpr int kOpenSize = 32;
constexpr int kFixedOpenSize = 109;
// A face of bitmaps is scaled so that its line (ascent to descent) is this many em: the colour
// emoji's 128 pixels at 109, so that an emoji stands as tall as a capital with its accent.
constexpr float kFixedLineEm = 128.0f / 109.0f;
// Stands for "no face" in the fallback cache and for "no previous character" in can_draw. As the
// largest index it also fails the range check in provides().
constexpr std::size_t kNoFace = static_cast<std::size_t>(-1);

TTF_Font* open_face(const FontFace& face, int size, std::string& problems) {
  // An empty path means that no such face was named, which is no problem to report.
  if (face.path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
  if (!font) {
    problems +=
        "cannot open the font " + face.path + " (face " + std::to_string(face.index) + "): " + TTF_GetError() + "\n";
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

// Straight-alpha "over": the source's pixels onto the target's at (x, y), both ARGB8888, so that
// the edges of a glyph keep their own colour over a transparent target.
void blend_over(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  for (int sy = 0; sy < source->h; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= target->h) continue;
    // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond the width.
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                       static_cast<std::ptrdiff_t>(sy) * source->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                         static_cast<std::ptrdiff_t>(ty) * target->pitch);
    for (int sx = 0; sx < source->w; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= target->w) continue;
      const Uint32 s = from[sx], d = to[tx];
      const float sa = static_cast<float>(s >> 24) / 255.0f;
      // Besides saving work, skipping clear pixels keeps the resulting alpha above 0, which the
      // division below needs.
      if (sa <= 0) continue;
      const float da = static_cast<float>(d >> 24) / 255.0f;
      // White at alpha 128 over a clear pixel gives a = 0.502 and a channel of 255 * 0.502 / 0.502
      // = 255, so the edge stays white at alpha 128 rather than turning grey.
      const float a = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((s >> shift) & 0xFF), dc = static_cast<float>((d >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / a)) << shift;
      };
      to[tx] = static_cast<Uint32>(std::lround(a * 255)) << 24 | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace

// Rounds to the nearest whole pixel, at least 1: 17.5 gives 18 and 0.3 gives 1.
int pixel_size(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TtfFonts::TtfFonts(const FontChoice& choice, std::string& problems) {
  // The slots are filled before SDL2_ttf starts, so that usable() and the index lookups find a
  // Face with a null font when starting fails.
  for (std::size_t i = 0; i < kFallbacks; ++i) faces_.push_back(std::make_unique<Face>());
  if (TTF_Init() != 0) {
    problems += std::string("SDL2_ttf cannot start: ") + TTF_GetError() + "\n";
    return;
  }
  ttf_started_ = true;
  auto open = [&](std::size_t at, const FontFace& bold, const FontFace& regular) {
    faces_[at]->font = open_face(bold, kOpenSize, problems);
    // With no regular face named, the bold file is opened a second time for the regular slot. A
    // regular face that is named but cannot be opened leaves the slot empty, and weight() then
    // turns to the bold one.
    faces_[at + 1]->font = open_face(regular.path.empty() ? bold : regular, kOpenSize, problems);
  };
  open(kLatin, choice.bold, choice.regular);
  open(kTraditional, choice.chinese_bold, choice.chinese_regular);
  open(kSimplified, choice.simplified_bold, choice.simplified_regular);
}

TtfFonts::~TtfFonts() {
  for (auto& face : faces_) {
    // The fonts must be closed before TTF_Quit, which ends the library they belong to.
    if (face->font) TTF_CloseFont(face->font);
  }
  if (ttf_started_) TTF_Quit();
}

TTF_Font* TtfFonts::sized(Face& face, int pixel_size) {
  // Changing the size drops the face's glyph cache: only do it when the size really changes.
  if (!face.fixed && face.size != pixel_size) {
    TTF_SetFontSize(face.font, pixel_size);
    face.size = pixel_size;
  }
  return face.font;
}

float TtfFonts::scale(const Face& face, int pixel_size) const {
  if (!face.fixed) return 1;
  // The descent is negative, below the baseline, so subtracting it adds its depth to the ascent.
  const int line = TTF_FontAscent(face.font) - TTF_FontDescent(face.font);
  // With a line of 128 pixels and a pixel size of 32 the factor is 128 / 109 * 32 / 128, about
  // 0.29, which makes the line about 38 pixels high.
  return line > 0 ? kFixedLineEm * static_cast<float>(pixel_size) / static_cast<float>(line) : 1;
}

bool TtfFonts::provides(std::size_t face, char32_t c) const {
  // An index out of range or a slot without a font simply provides nothing, so callers may ask
  // before checking either.
  return face < faces_.size() && faces_[face]->font &&
         TTF_GlyphIsProvided32(faces_[face]->font, static_cast<Uint32>(c));
}

std::size_t TtfFonts::chinese(bool bold) const {
  const std::size_t w = weight(bold);
  // Falls back to the traditional slot even if that is empty too; provides() then answers no for
  // it.
  if (simplified_ && faces_[kSimplified + w]->font) return kSimplified + w;
  return kTraditional + w;
}

std::size_t TtfFonts::fallback(char32_t c, bool bold, bool emoji) {
  const auto key = std::make_tuple(c, bold, emoji);
  if (auto it = fallback_of_.find(key); it != fallback_of_.end()) return it->second;
  // The entry is stored as "no face" before the search, so each early return below also remembers
  // the failure and the character is not looked up again. The reference stays valid because a
  // std::map does not move its entries.
  std::size_t& index = fallback_of_[key];
  index = kNoFace;
  if (!ttf_started_) return index;
  const FontFace& found = fallback_finder_.face_for(c, bold, emoji);
  if (found.path.empty()) return index;
  const auto file = std::make_pair(found.path, found.index);
  // Many characters can share one fallback file, so a face already open is used again instead of
  // being loaded once per character.
  if (auto it = opened_.find(file); it != opened_.end()) {
    index = it->second;
  } else {
    // These messages are dropped: a fallback that cannot be opened only means that the character
    // has no face.
    std::string problems;
    auto face = std::make_unique<Face>();
    face->font = open_face(found, kFixedOpenSize, problems);
    if (!face->font) return index;
    // A face of bitmaps does not change its height with its size.
    const int at_open = TTF_FontHeight(face->font);
    // Tries a second size to tell the kinds of face apart: an unchanged line height marks a face
    // of bitmaps, which is then set back to the size it was opened at.
    TTF_SetFontSize(face->font, kOpenSize);
    face->fixed = TTF_FontHeight(face->font) == at_open;
    if (face->fixed) TTF_SetFontSize(face->font, kFixedOpenSize);
    face->size = face->fixed ? kFixedOpenSize : kOpenSize;
    face->colour = found.colour;
    index = faces_.size();
    faces_.push_back(std::move(face));
    opened_[file] = index;
  }
  // The face offered is checked for the character itself. If it lacks it, the face stays open for
  // other characters, but this one is remembered as having none.
  if (!provides(index, c)) index = kNoFace;
  return index;
}

std::size_t TtfFonts::face_of(char32_t c, const std::size_t* previous, char32_t next, bool bold) {
  // A mark, a joiner or a modifier is shaped with the character it belongs to.
  if (previous && attaches_to_previous(c) && (needs_no_glyph(c) || provides(*previous, c))) return *previous;
  // Emoji are tried before the Latin face, which may have a plain glyph for the same character.
  // Without an emoji face the search goes on as for text.
  if (emoji_presentation(c, next)) {
    if (const std::size_t face = fallback(c, bold, true); face != kNoFace) return face;
  }
  const std::size_t latin = kLatin + weight(bold);
  if (provides(latin, c)) return latin;
  if (provides(chinese(bold), c)) return chinese(bold);
  if (const std::size_t face = fallback(c, bold, false); face != kNoFace) return face;
  return latin;  // nothing has it: the Latin face's empty box
}

std::vector<TextRun> TtfFonts::runs(std::string_view text, bool bold) {
  // ASCII, the most common text, is one run of the Latin face, which has all of it.
  const std::size_t latin = kLatin + weight(bold);
  // The shortcut spares ASCII the search for faces and the bidirectional algorithm. It needs the
  // Latin font to be open.
  if (std::all_of(text.begin(), text.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }) &&
      faces_[latin]->font) {
    if (text.empty()) return {};
    return {TextRun{latin, std::string(text), false, "Latn"}};
  }
  return visual_runs(
      text, [&](char32_t c, const std::size_t* previous, char32_t next) { return face_of(c, previous, next, bold); });
}

bool TtfFonts::has_glyph(char32_t c, bool bold) {
  if (needs_no_glyph(c)) return true;
  // face_of() returns the Latin face even when nothing has the character, so the face it names
  // must still be asked.
  return provides(face_of(c, nullptr, 0, bold), c);
}

bool TtfFonts::in_latin_face(char32_t c, bool bold) { return provides(kLatin + weight(bold), c); }

bool TtfFonts::can_draw(std::string_view text, bool bold) {
  if (!usable()) return false;
  std::size_t pos = 0;
  std::size_t previous = kNoFace;
  while (pos < text.size()) {
    const char32_t c = next_code_point(text, pos);
    // Looks ahead with a copy of the position, so that the next character is still read in its own
    // turn. face_of() thus gets the same previous face and next character as it does when
    // visual_runs() cuts the text.
    std::size_t after = pos;
    const char32_t next = after < text.size() ? next_code_point(text, after) : 0;
    const std::size_t face = face_of(c, previous == kNoFace ? nullptr : &previous, next, bold);
    if (!needs_no_glyph(c) && !provides(face, c)) return false;
    previous = face;
  }
  return true;
}

bool TtfFonts::has_colour(std::string_view text, bool bold) {
  // Plain text, the usual case, is told apart without cutting it into runs.
  if (std::all_of(text.begin(), text.end(), [](char b) { return static_cast<unsigned char>(b) < 0xE2; })) return false;
  for (const TextRun& run : runs(text, bold)) {
    if (faces_[run.face]->colour) return true;
  }
  return false;
}

int TtfFonts::run_width(const TextRun& run, int pixel_size) {
  Face& face = *faces_[run.face];
  TTF_Font* font = sized(face, pixel_size);
  // Direction and script stay set on the font, which other runs share, so they are set anew for
  // every run.
  TTF_SetFontDirection(font, run.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, run.script.c_str());
  int w = 0, h = 0;
  // A run that cannot be measured counts as having no width.
  if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
  // A fixed face is measured at its own size and then scaled. Rounding per run gives drawing whole
  // pixels to advance by.
  return static_cast<int>(std::lround(static_cast<float>(w) * scale(face, pixel_size)));
}

float TtfFonts::width(std::string_view text, int pixel_size, bool bold) {
  if (!usable()) return 0;
  int total = 0;
  for (const TextRun& run : runs(text, bold)) total += run_width(run, pixel_size);
  return static_cast<float>(total);
}

void TtfFonts::draw_line(SDL_Surface* target, std::string_view text, int pixel_size, bool bold, int x, int baseline,
                         SDL_Color ink) {
  if (!usable()) return;
  for (const TextRun& run : runs(text, bold)) {
    Face& face = *faces_[run.face];
    const int advance = run_width(run, pixel_size);  // also sets the run's size, direction and script
    TTF_Font* font = face.font;
    // A colour face is rendered with white in place of the ink, keeping only the ink's alpha, so
    // that the ink does not tint the emoji.
    const SDL_Color colour = face.colour ? SDL_Color{255, 255, 255, ink.a} : ink;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, run.text.c_str(), colour);
    // A run that cannot be rendered is left out without moving x.
    if (!line) continue;
    const float f = scale(face, pixel_size);
    // Only a fixed face can have a factor other than 1; the others were already rendered at the
    // wanted size.
    if (f != 1) {
      const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(line->w) * f)));
      const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(line->h) * f)));
      SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      // The stretch needs both surfaces in the same 32-bit format, and blend_over reads ARGB8888.
      SDL_Surface* source = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
      if (scaled && source && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
        // The top of the rendered surface lies one ascent above the baseline, scaled here like the
        // glyphs, so runs of different faces share a baseline.
        blend_over(scaled, target, x,
                   baseline - static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * f)));
      }
      if (source) SDL_FreeSurface(source);
      if (scaled) SDL_FreeSurface(scaled);
    } else {
      SDL_Surface* source = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
      if (source) {
        blend_over(source, target, x, baseline - TTF_FontAscent(font));
        SDL_FreeSurface(source);
      }
    }
    SDL_FreeSurface(line);
    // Moves on by the measured advance, not the surface's width, so the line ends where width()
    // says it does.
    x += advance;
  }
}

float TtfMeasurer::width(std::string_view text, float size) const {
  // Rounds the size as drawing does, so a label is fitted with the widths it will really have.
  return fonts_.width(text, pixel_size(size), bold_);
}

}  // namespace vantrel::desktop
