/*
 * Draws SVG pictures through two caches: the text and declared size of each file by name, and the
 * textures made from it by name and pixel size. draw() and prepare() both look up the source,
 * choose a raster size and fetch or make that raster; they must choose sizes alike, or a prepared
 * raster would not be the one drawn. end_frame() advances the frame counter against which last use
 * and holds are measured, so it belongs after the draws of each frame. The renderer must outlive
 * the cache, whose destructor destroys the textures.
 */
#include "frontends/desktop/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "frontends/desktop/perspective_quad.h"

namespace vantrel::desktop {
namespace {

// Rasters are dropped once there are more than this many, when not drawn for kKeepFrames frames.
constexpr std::size_t kMaxRasters = 64;
constexpr std::uint64_t kKeepFrames = 120;

// The value of attribute `name` inside the <svg ...> tag.
std::string_view attribute(std::string_view svg, std::string_view name) {
  const std::size_t tag = svg.find("<svg");
  if (tag == std::string_view::npos) return {};
  const std::size_t end = svg.find('>', tag);
  // Only the tag's own text is searched, so attributes of elements inside the picture cannot
  // match. Without a closing bracket the rest of the text is taken.
  const std::string_view head = svg.substr(tag, end == std::string_view::npos ? std::string_view::npos : end - tag);
  std::size_t at = 0;
  while ((at = head.find(name, at)) != std::string_view::npos) {
    // White space must come before the name: a search for "width" passes over "stroke-width".
    const bool whole =
        at > 0 && (head[at - 1] == ' ' || head[at - 1] == '\n' || head[at - 1] == '\t' || head[at - 1] == '\r');
    std::size_t p = at + name.size();
    while (p < head.size() && head[p] == ' ') ++p;
    if (whole && p < head.size() && head[p] == '=') {
      ++p;
      while (p < head.size() && head[p] == ' ') ++p;
      if (p < head.size() && (head[p] == '"' || head[p] == '\'')) {
        const std::size_t close = head.find(head[p], p + 1);
        if (close != std::string_view::npos) return head.substr(p + 1, close - p - 1);
      }
    }
    at += name.size();
  }
  return {};
}

// Reads numbers separated by spaces or commas and stops at the first thing that is not one: "0 0
// 64 32" gives four values, "24px" gives just 24.
std::vector<float> numbers(std::string_view text) {
  std::vector<float> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc()) break;
    out.push_back(value);
    i = static_cast<std::size_t>(ptr - text.data());
  }
  return out;
}

}  // namespace

PictureSize svg_size(std::string_view svg) {
  // The third and fourth values are the width and height; the first two, the origin, do not affect
  // the size.
  if (const auto box = numbers(attribute(svg, "viewBox")); box.size() == 4 && box[2] > 0 && box[3] > 0) {
    return {box[2], box[3]};
  }
  const auto w = numbers(attribute(svg, "width")), h = numbers(attribute(svg, "height"));
  if (w.size() == 1 && h.size() == 1 && w[0] > 0 && h[0] > 0) return {w[0], h[0]};
  return {};
}

std::pair<int, int> raster_size(PictureSize natural, float w, float h, int step) {
  // With no declared size the requested rectangle stands in for it, each side at least 1, so
  // nothing below divides by zero.
  if (natural.width <= 0 || natural.height <= 0) natural = {std::max(w, 1.0f), std::max(h, 1.0f)};
  const float scale = std::max(w / natural.width, h / natural.height);
  const float long_side = std::max(natural.width, natural.height) * scale;
  // The small subtraction keeps float noise from adding a whole step. For a 100 x 50 picture in 61
  // x 30 pixels with step 4, the larger scale is 0.61, the long side 61 rounds up to 64, and the
  // raster is 64 x 32.
  const float rounded = std::max(static_cast<float>(step),
                                 std::ceil(long_side / static_cast<float>(step) - 1e-3f) * static_cast<float>(step));
  const float s = rounded / std::max(natural.width, natural.height);
  return {std::max(1, static_cast<int>(std::lround(natural.width * s))),
          std::max(1, static_cast<int>(std::lround(natural.height * s)))};
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::string folder, Log log)
    : renderer_(renderer), folder_(std::move(folder)), log_(std::move(log)) {}

PictureCache::~PictureCache() {
  for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.texture);
}

// Reads each file once. A failure is stored too, as an empty text, so it is logged once and later
// calls return early. The reference stays valid because map entries do not move and sources are
// not erased.
const PictureCache::Source& PictureCache::source(const std::string& name) {
  auto it = sources_.find(name);
  if (it != sources_.end()) return it->second;
  Source source;
  const std::string path = folder_ + "/" + name + ".svg";
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file || text.str().empty()) {
    log_("picture \"" + name + "\" is not drawn: cannot read " + path);
  } else {
    source.svg = text.str();
    source.size = svg_size(source.svg);
  }
  return sources_.emplace(name, std::move(source)).first->second;
}

namespace {

// Drawn narrower or wider than the picture's own proportions (the card while it turns).
bool squeezed(PictureSize natural, const PixelRect& rect) {
  // A picture of unknown size has no proportions to depart from. Otherwise 2 percent is allowed
  // for rounding: at aspect 2, 61 x 30 passes as unsqueezed and 50 x 30 does not.
  if (natural.width <= 0 || natural.height <= 0) return false;
  const float aspect = natural.width / natural.height;
  return std::abs(rect.w / rect.h - aspect) > 0.02f * aspect;
}

}  // namespace

PictureCache::Raster& PictureCache::raster(const std::string& name, const Source& src, int w, int h) {
  auto key = std::make_tuple(name, w, h);
  auto it = rasters_.find(key);
  if (it == rasters_.end()) {
    Raster raster;
    // The stream reads the stored text in place, without a copy, so it is closed before this
    // function returns.
    SDL_RWops* in = SDL_RWFromConstMem(src.svg.data(), static_cast<int>(src.svg.size()));
    if (SDL_Surface* surface = in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr) {
      raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      raster.width = surface->w;
      raster.height = surface->h;
      SDL_FreeSurface(surface);
    }
    if (in) SDL_RWclose(in);
    if (!raster.texture)
      log_("picture \"" + name + "\" cannot be rasterized at " + std::to_string(w) + "x" + std::to_string(h) + ": " +
           SDL_GetError());
    if (raster.texture) SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
    // A raster that failed is counted and stored as well, with a null texture, so it is not
    // retried and logged at every draw.
    ++made_;
    it = rasters_.emplace(std::move(key), raster).first;
  }
  return it->second;
}

// Rasters made ahead are kept this many drawn frames at least: a card's turn shows its face at
// its half, about 15 frames in.
constexpr std::uint64_t kHoldFrames = 120;

void PictureCache::prepare(const std::string& name, const PixelRect& rect) {
  if (rect.w < 0.5f || rect.h < 0.5f) return;
  const Source& src = source(name);
  if (src.svg.empty()) return;
  // As draw() sizes them: to the pixel at rest (unless squeezed), in steps while it moves.
  const auto moving = raster_size(src.size, rect.w, rect.h);
  const auto rest = squeezed(src.size, rect) ? moving
                                             : std::make_pair(std::max(1, static_cast<int>(std::lround(rect.w))),
                                                              std::max(1, static_cast<int>(std::lround(rect.h))));
  for (const auto& [w, h] : {rest, moving}) {
    Raster& r = raster(name, src, w, h);
    // A later hold extends an earlier one and never shortens it. An undrawn raster still has
    // last_used 0, so the hold is what protects it in end_frame().
    r.held_until = std::max(r.held_until, frame_ + kHoldFrames);
  }
}

void PictureCache::draw(const std::string& name, const PixelRect& rect, engine::Color tint, float scale_x,
                        float scale_y, const engine::Perspective& perspective) {
  if (rect.w < 0.5f || rect.h < 0.5f || tint.a == 0) return;
  const Source& src = source(name);
  if (src.svg.empty()) return;
  // To the pixel, so that the picture is copied rather than scaled; a squeezed one keeps the raster
  // of its whole size and is scaled while it turns, and a moving one the raster of its own size.
  const bool moving = std::abs(scale_x - 1) > 1e-3f || std::abs(scale_y - 1) > 1e-3f || !perspective.none();
  // Undoing the scale gives the resting size: 30 pixels at scale_x 0.5 come from 60. Near zero, at
  // the edge-on point of a turn, the division would blow up, so the rectangle is used as it is.
  const bool own_size = moving && scale_x > 0.01f && scale_y > 0.01f;
  const float rest_w = own_size ? rect.w / scale_x : rect.w, rest_h = own_size ? rect.h / scale_y : rect.h;
  const bool squeeze = moving || squeezed(src.size, rect);
  const auto [w, h] = squeeze ? raster_size(src.size, rest_w, rest_h)
                              : std::make_pair(std::max(1, static_cast<int>(std::lround(rect.w))),
                                               std::max(1, static_cast<int>(std::lround(rect.h))));
  Raster& raster = this->raster(name, src, w, h);
  raster.last_used = frame_;
  if (!raster.texture) return;
  // Modulation stays on the texture, which other draws of the same raster share, so it is set anew
  // each time.
  SDL_SetTextureColorMod(raster.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(raster.texture, tint.a);
  SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
  if (!squeeze) {
    // Whole pixels: the raster's own size where it came out as asked, centred on the rectangle.
    const float rw =
        std::abs(static_cast<float>(raster.width - w)) <= 1 ? static_cast<float>(raster.width) : static_cast<float>(w);
    const float rh = std::abs(static_cast<float>(raster.height - h)) <= 1 ? static_cast<float>(raster.height)
                                                                          : static_cast<float>(h);
    // A rectangle at x 10.2, 61.4 wide, gets a 61 pixel raster: centring puts it at 10.4, rounded
    // to 10.
    dst = {std::round(rect.x + (rect.w - rw) / 2), std::round(rect.y + (rect.h - rh) / 2), rw, rh};
  }
  draw_texture(renderer_, raster.texture, dst, perspective);
}

void PictureCache::end_frame() {
  ++frame_;
  if (rasters_.size() <= kMaxRasters) return;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    // Both conditions must hold. A raster last drawn in frame 10 can go once the counter reaches
    // 131, unless a hold runs longer.
    if (frame_ - it->second.last_used > kKeepFrames && frame_ > it->second.held_until) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = rasters_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vantrel::desktop
