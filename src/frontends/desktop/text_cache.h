#pragma once

// Labels as textures: each distinct text, weight, pixel size and box is laid out and rendered once,
// white, and drawn with the command's colour and alpha as a modulation, so a fading or recoloured
// label reuses its texture. A text with colour emoji is rendered in its label's colour instead,
// and only faded. A squeezed label (the card's flip) keeps the layout of its unsqueezed box and is
// drawn squeezed.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/draw_list.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/desktop/unicode_line_breaker.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, TtfFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void draw(const engine::DrawCommand& text, const Viewport& viewport);
  // Makes the texture the text command needs, and keeps it for a while even if not drawn.
  void prepare(const engine::DrawCommand& text, const Viewport& viewport);
  // The size the text is laid out at, as a fraction of its given size (1 when it fits as given).
  float fitted_scale(const engine::DrawCommand& text, const Viewport& viewport);
  // Forgets the textures not drawn lately, once they take much memory.
  void end_frame();
  // How many textures have been made so far.
  std::size_t made() const { return made_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t last_used = 0;
    std::uint64_t held_until = 0;  // prepared: kept until this frame whether drawn or not
    bool coloured = false;  // rendered in its own colours (emoji), not tinted
  };
  // text, bold, size*16, box w, box h, align: what the layout depends on
  using LayoutKey = std::tuple<std::string, bool, int, int, int, int>;
  // the layout's, the colour rendered in (white when tinted), the Chinese face (simplified or
  // traditional)
  using Key = std::tuple<std::string, bool, int, int, int, int, std::uint32_t, bool>;
  Entry render(const engine::DrawCommand& text, float box_w, float box_h, float size, SDL_Color ink);
  // The entry of the command as drawn over `drawn`, made if there is none yet; null when nothing is drawn.
  Entry* entry(const engine::DrawCommand& text, const Viewport& viewport);
  // The box and pixel size of a text as drawn; false when nothing of it would be drawn.
  bool layout_key(const engine::DrawCommand& text, const Viewport& viewport, LayoutKey& key, float& box_w, float& box_h,
                  float& size) const;

  SDL_Renderer* renderer_;
  TtfFonts& fonts_;
  UnicodeLineBreaker breaker_;
  std::map<Key, Entry> entries_;
  std::map<LayoutKey, float> fitted_scales_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::size_t made_ = 0;
};

}  // namespace vantrel::desktop
