#include "frontends/desktop/desktop_window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace vantrel::desktop {

DesktopWindow::~DesktopWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

namespace {

// Without a GPU device, OpenGL would draw on the processor too, and its start alone takes about a
// tenth of a second; SDL's own software renderer starts at once and draws these frames quickly.
// SDL_RENDER_DRIVER, when set, decides instead.
void choose_renderer() {
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  std::error_code ignored;
  const bool software = asked ? std::string(asked) == "software" : !std::filesystem::exists("/dev/dri", ignored);
  if (!software) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Otherwise SDL puts an OpenGL texture under the software renderer's window surface.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

}  // namespace

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& error) {
  choose_renderer();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return true;
}

float DesktopWindow::pixels_per_point() const {
  int points = 0, pixels = 0, h = 0;
  SDL_GetWindowSize(window_, &points, &h);
  SDL_GetRendererOutputSize(renderer_, &pixels, &h);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

Viewport DesktopWindow::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport::fit(w, h);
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
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
  }
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace vantrel::desktop
