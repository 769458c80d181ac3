#pragma once

// SVG pictures as textures, rasterized at the size they are drawn, to the pixel, so that drawing
// them copies pixels rather than scales them (a picture that pulses makes a handful of rasters, one
// a pixel of its swing), and kept while they are in use. A picture squeezed on one axis (the card's
// flip) keeps the raster of its unsqueezed size, in steps of a few pixels, and is scaled.

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/geometry.h"
#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

struct PictureSize {
  float width = 0, height = 0;  // the viewBox
};

// The size an SVG text declares in its viewBox (or width and height); zeros when it declares none.
PictureSize svg_size(std::string_view svg);

// The raster size for a picture of that natural size squeezed into w x h pixels: the larger of the
// two scales, the long side rounded up to a multiple of `step` pixels.
std::pair<int, int> raster_size(PictureSize natural, float w, float h, int step = 4);

class PictureCache {
 public:
  using Log = std::function<void(const std::string&)>;
  PictureCache(SDL_Renderer* renderer, std::string folder, Log log);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Draws the picture over the pixel rectangle, its colour and alpha multiplied by `tint`. A picture
  // drawn at scale_x, scale_y of its own size (a control that grows as it enters, a card that
  // turns) keeps the raster of its own size and is scaled, through the perspective if any.
  void draw(const std::string& name, const PixelRect& rect, engine::Color tint, float scale_x = 1, float scale_y = 1,
            const engine::Perspective& perspective = {});
  // Makes the rasters the picture needs over the pixel rectangle, at rest and while it moves (the
  // card's face, shown at the half of its turn), and keeps them for a while even if not drawn.
  void prepare(const std::string& name, const PixelRect& rect);
  // Forgets the rasters not drawn since the previous call, once there are many.
  void end_frame();
  // How many rasters have been made so far.
  std::size_t made() const { return made_; }

 private:
  struct Source {
    std::string svg;  // empty: the file is missing or unreadable (already reported)
    PictureSize size;
  };
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t last_used = 0;
    std::uint64_t held_until = 0;  // prepared: kept until this frame whether drawn or not
  };
  const Source& source(const std::string& name);
  // The raster of that size, made if there is none yet.
  Raster& raster(const std::string& name, const Source& src, int w, int h);

  SDL_Renderer* renderer_;
  std::string folder_;
  Log log_;
  std::map<std::string, Source> sources_;
  std::map<std::tuple<std::string, int, int>, Raster> rasters_;
  std::uint64_t frame_ = 0;
  std::size_t made_ = 0;
};

}  // namespace vantrel::desktop
