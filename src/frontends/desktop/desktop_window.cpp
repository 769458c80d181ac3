#include "frontends/desktop/desktop_window.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "frontends/desktop/png_file.h"
#include "frontends/desktop/window_placement.h"

namespace vantrel::desktop {

DesktopWindow::~DesktopWindow() {
  if (frame_ && renderer_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

namespace {

// SDL_RENDER_DRIVER, when set, decides. Otherwise the window draws through SDL's accelerated
// renderer where the machine has one: a GPU's, or, without a GPU device, Mesa's OpenGL on the
// processor (llvmpipe, on several threads) for a window of more than kSoftwareMaxPixels. Below
// that SDL's own software renderer draws a card's turn within a display refresh (7 ms a frame at
// 540 x 960 on the machine of docs/performance.md, 22 ms at 1080 x 1920), starts at once, draws
// only what changed, and keeps the program small, where the processor's OpenGL takes 60 ms to
// start, 85 MB of memory and a whole frame's work for every change.
constexpr long kSoftwareMaxPixels = 1'000'000;

void choose_renderer(int width, int height) {
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  std::error_code ignored;
  const bool gpu = std::filesystem::exists("/dev/dri", ignored);
  const bool software = asked ? std::string(asked) == "software"
                              : !gpu && static_cast<long>(width) * static_cast<long>(height) <= kSoftwareMaxPixels;
  if (!software) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Otherwise SDL puts an OpenGL texture under the software renderer's window surface.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// The first display's area less panels and docks; its whole area when the system does not say.
ScreenArea usable_area() {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
    if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) r = SDL_Rect{0, 0, 1920, 1080};
  }
  return ScreenArea{r.x, r.y, r.w, r.h};
}

// Large enough for a window manager's taskbar and small enough to keep the file quick to load.
constexpr int kIconSize = 256;

}  // namespace

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& error) {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (width <= 0 || height <= 0) {
    const WindowPlacement place = first_window_placement(usable_area());
    x = place.x;
    y = place.y;
    width = place.width;
    height = place.height;
  }
  choose_renderer(width, height);
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("the window cannot open: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    renderer_name_ = info.name;
    keeps_pixels_ = renderer_name_ == "software";
    // An accelerated renderer's window is undefined after each present: it draws into a texture
    // that keeps the frame, so that a change redraws its own parts only (a pulse, not the window).
    if (!keeps_pixels_ && (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
      fit_frame();
      keeps_pixels_ = frame_ != nullptr;
    }
  }
  return true;
}

bool DesktopWindow::fit_frame() {
  if (renderer_name_ == "software") return false;
  int w = 0, h = 0;
  output_size(w, h);
  if (frame_ && w == frame_w_ && h == frame_h_) return false;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  frame_w_ = w;
  frame_h_ = h;
  if (frame_) {
    // Copied pixel for pixel: nothing to blend or filter.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, frame_);
  } else {
    keeps_pixels_ = false;  // drawn whole into the window, as without a texture
  }
  return true;
}

void DesktopWindow::present() {
  if (!frame_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
}

bool DesktopWindow::set_icon(const std::string& svg_path, std::string& error) {
  SDL_RWops* file = SDL_RWFromFile(svg_path.c_str(), "rb");
  if (!file) {
    error = "no window icon: cannot read " + svg_path + ": " + SDL_GetError();
    return false;
  }
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize);
  SDL_RWclose(file);
  if (!icon) {
    error = "no window icon: " + svg_path + " is not a picture: " + IMG_GetError();
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

void DesktopWindow::output_size(int& w, int& h) const {
  // With the frame's texture as the target, the renderer reports the texture's size, which
  // follows the window only at the next frame.
  if (frame_) {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
  } else {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
}

float DesktopWindow::pixels_per_point() const {
  int points = 0, pixels = 0, h = 0;
  SDL_GetWindowSize(window_, &points, &h);
  output_size(pixels, h);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

Viewport DesktopWindow::viewport() const {
  int w = 0, h = 0;
  output_size(w, h);
  return Viewport::fit(w, h);
}

void DesktopWindow::present_parts(const std::vector<SDL_Rect>& parts) {
  if (renderer_name_ != "software") {
    present();
    return;
  }
  SDL_RenderFlush(renderer_);
  if (!parts.empty()) SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

bool DesktopWindow::save_png(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = std::string("no memory for a screenshot: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!ok) error = std::string("the window's pixels cannot be read: ") + SDL_GetError();
  // The window is opaque: a renderer that leaves alpha at zero must not give a transparent picture.
  if (ok) {
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
  }
  if (ok) {
    error = write_png_file(shot, path);
    ok = error.empty();
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace vantrel::desktop
