/*
 * Turns text draw commands into textures and draws them, doing the layout and glyph work once per
 * distinct key. Drawing and preparing both go through `entry()`, which asks `layout_key()` for the
 * box and size, looks the key up and calls `render()` on a miss. `end_frame()` advances the frame
 * counter against which entries are aged, and sweeps stale ones when the byte total is over its
 * limit. `fitted_scale()` shares the layout key but keeps a store of its own and makes no texture.
 */
#include "frontends/desktop/text_cache.h"

#include <algorithm>
#include <cmath>

#include "frontends/desktop/perspective_quad.h"

namespace vantrel::desktop {
namespace {

// Textures not drawn for this many frames are dropped once all of them take more than this.
// A screen's texts take a few megabytes even at 1080 x 1920; a game's words, turn after turn,
// would otherwise pile up. Only whole frames count: the window draws parts of a frame too.
constexpr std::size_t kMaxBytes = 4u << 20;
// An entry last drawn in frame 10 goes at the end of frame 12, when the counter reaches 13 and the
// difference is 3.
constexpr std::uint64_t kKeepFrames = 2;
// Room above and below the lines, in em, for glyphs that reach past the line spacing.
constexpr float kMargin = 0.35f;

}  // namespace

// Must run while the renderer lives: SDL_DestroyRenderer frees its textures, and these pointers
// would dangle.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

TextCache::Entry TextCache::render(const engine::DrawCommand& text, float box_w, float box_h, float size,
                                   SDL_Color ink) {
  TtfMeasurer measurer(fonts_, text.bold);
  const frontends::FittedText layout =
      frontends::fit_text(text.text, box_w, box_h, size, measurer, breaker_, frontends::min_text_scale(text.min_scale));
  Entry entry;
  // An entry without a texture is stored like the others, so the text is not laid out again each
  // frame.
  if (layout.lines.empty()) return entry;
  const int px = pixel_size(layout.size);
  float widest = 0;
  for (float w : layout.widths) widest = std::max(widest, w);
  // At 30 pixels this is 10.5, so 11 rows above the lines and 11 below; equal margins keep the
  // lines in the middle when `draw()` centres the texture.
  const int margin = static_cast<int>(std::ceil(kMargin * static_cast<float>(px)));
  // At least as wide as the box, so that alignment works against the box's edges; wider when a
  // line sticks out.
  entry.width = static_cast<int>(std::ceil(std::max(box_w, widest)));
  entry.height = static_cast<int>(std::ceil(layout.height())) + 2 * margin;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return entry;
  // Fully transparent but in the ink's colour, so that filtering at the glyphs' edges blends
  // towards ink and not black.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, ink.r, ink.g, ink.b, 0));
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const float line_top = static_cast<float>(margin) + layout.line_height * static_cast<float>(i);
    const int baseline =
        static_cast<int>(std::lround(line_top + layout.line_height / 2 + kInkMiddle * static_cast<float>(px)));
    float x = 0;
    if (text.align == engine::TextAlign::Center) x = (static_cast<float>(entry.width) - layout.widths[i]) / 2;
    if (text.align == engine::TextAlign::Right) x = static_cast<float>(entry.width) - layout.widths[i];
    fonts_.draw_line(surface, layout.lines[i], px, text.bold, static_cast<int>(std::lround(x)), baseline, ink);
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

// The out parameters are complete only when this returns true. The lower limit on the scales also
// keeps the divisions below away from zero.
bool TextCache::layout_key(const engine::DrawCommand& text, const Viewport& viewport, LayoutKey& key, float& box_w,
                           float& box_h, float& size) const {
  if (text.text.empty() || text.scale_x < 0.01f || text.scale_y < 0.01f || !fonts_.usable()) return false;
  const PixelRect drawn = viewport.to_pixels(text.rect);
  // The layout is that of the unsqueezed box, on whole pixels.
  box_w = std::round(drawn.w / text.scale_x);
  // A label drawn 50 pixels wide at scale 0.25 gets a box of 200, the same as unsqueezed, so a
  // flip keeps one key.
  box_h = std::round(drawn.h / text.scale_y);
  size = text.font_size * viewport.scale;
  if (box_w < 1 || box_h < 1 || size < 1) return false;
  // Sizes are told apart in sixteenths of a pixel: 20.02 and 20 both give 320 and share a layout.
  key = LayoutKey{text.text,
                  text.bold,
                  static_cast<int>(std::lround(size * 16)),
                  static_cast<int>(box_w),
                  static_cast<int>(box_h),
                  static_cast<int>(text.align)};
  return true;
}

float TextCache::fitted_scale(const engine::DrawCommand& text, const Viewport& viewport) {
  LayoutKey key;
  float box_w = 0, box_h = 0, size = 0;
  if (!layout_key(text, viewport, key, box_w, box_h, size)) return 1;
  if (const auto it = fitted_scales_.find(key); it != fitted_scales_.end()) return it->second;
  TtfMeasurer measurer(fonts_, text.bold);
  const frontends::FittedText layout =
      frontends::fit_text(text.text, box_w, box_h, size, measurer, breaker_, frontends::min_text_scale(text.min_scale));
  // A few hundred captions at most; a screen after screen of them starts the store again.
  if (fitted_scales_.size() > 1024) fitted_scales_.clear();
  // A text given at 24 pixels and laid out at 18 stores 0.75.
  return fitted_scales_[key] = layout.size / size;
}

TextCache::Entry* TextCache::entry(const engine::DrawCommand& text, const Viewport& viewport) {
  LayoutKey layout;
  float box_w = 0, box_h = 0, size = 0;
  if (!layout_key(text, viewport, layout, box_w, box_h, size)) return nullptr;
  const bool coloured = fonts_.has_colour(text.text, text.bold);
  // Ink is opaque in both cases; the command's alpha comes in only at drawing, so a fade needs no
  // new key.
  const SDL_Color ink =
      coloured ? SDL_Color{text.color.r, text.color.g, text.color.b, 255} : SDL_Color{255, 255, 255, 255};
  const auto& [t, bold, size16, w, h, align] = layout;
  Key key{t,
          bold,
          size16,
          w,
          h,
          align,
          static_cast<std::uint32_t>(ink.r) << 16 | static_cast<std::uint32_t>(ink.g) << 8 | ink.b,
          fonts_.simplified_chinese()};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry made = render(text, box_w, box_h, size, ink);
    made.coloured = coloured;
    // Four bytes a pixel: 400 x 60 counts 96000. `end_frame()` subtracts the same product, so an
    // entry's width and height must not change once stored.
    bytes_ += static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
    ++made_;
    it = entries_.emplace(std::move(key), made).first;
  }
  // Map nodes stay put on insertion, so the pointer holds until `end_frame()` erases the entry.
  return &it->second;
}

// Textures made ahead are kept this many drawn frames at least: a card's turn shows its face at
// its half, about 15 frames in.
constexpr std::uint64_t kHoldFrames = 120;

void TextCache::prepare(const engine::DrawCommand& text, const Viewport& viewport) {
  // Leaves `last_used` alone; the later of two holds wins.
  if (Entry* e = entry(text, viewport)) e->held_until = std::max(e->held_until, frame_ + kHoldFrames);
}

void TextCache::draw(const engine::DrawCommand& text, const Viewport& viewport) {
  if (text.color.a == 0) return;
  Entry* found = entry(text, viewport);
  if (!found) return;
  Entry& entry = *found;
  entry.last_used = frame_;
  if (!entry.texture) return;
  const PixelRect drawn = viewport.to_pixels(text.rect);
  if (entry.coloured) {
    // The colour is already in the pixels, and modulating would tint them a second time.
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(entry.texture, text.color.r, text.color.g, text.color.b);
  }
  SDL_SetTextureAlphaMod(entry.texture, text.color.a);
  const float w = static_cast<float>(entry.width) * text.scale_x, h = static_cast<float>(entry.height) * text.scale_y;
  // Centred on the drawn rectangle: a texture 62 high over one 40 high starts 11 pixels above it.
  const SDL_FRect dst{drawn.x + (drawn.w - w) / 2, drawn.y + (drawn.h - h) / 2, w, h};
  draw_texture(renderer_, entry.texture, dst, to_pixels(text.perspective, viewport));
}

void TextCache::end_frame() {
  // Counted before the early return, so entries age even while memory is below the limit.
  ++frame_;
  if (bytes_ <= kMaxBytes) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Both conditions must hold, so textures in use or on hold stay even if the total remains
    // above the limit.
    if (frame_ - it->second.last_used > kKeepFrames && frame_ > it->second.held_until) {
      bytes_ -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4;
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vantrel::desktop
