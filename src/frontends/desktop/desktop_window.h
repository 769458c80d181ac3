#pragma once

// The window: resizable, portrait at first and fitted to the screen, with the game's icon, drawn at the display's full
// pixel density, presented in step with the display when the driver can.

#include <SDL.h>

#include <string>
#include <vector>

#include "frontends/desktop/viewport.h"

namespace vantrel::desktop {

class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Opens the window, width x height points, or with 0 x 0 fitted to the display's usable area;
  // false with the reason in `error`.
  bool open(const std::string& title, int width, int height, std::string& error);
  // Gives the window the picture of an SVG file as its icon; false with the reason in `error`.
  bool set_icon(const std::string& svg_path, std::string& error);
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Drawable pixels per window coordinate.
  float pixels_per_point() const;
  Viewport viewport() const;
  // Writes what has been drawn since the last present as a PNG file (call before present()).
  bool save_png(const std::string& path, std::string& error) const;
  void present();
  // Leaves the window to the end of the process, which closes it with the display connection:
  // destroying it would wait for the display server to confirm (tens of milliseconds).
  void leave_to_exit() { window_ = nullptr, renderer_ = nullptr; }
  // Whether what is drawn stays between frames, so that parts can be drawn over it: the software
  // renderer draws straight into the window's pixels, an accelerated one into a texture of the
  // window's size that each present copies to the window whole.
  bool keeps_pixels() const { return keeps_pixels_; }
  // Before drawing a frame: the frame's texture follows the window's size. True when what it kept
  // is lost (a new size): the frame must be drawn whole.
  bool fit_frame();
  // SDL's name of the renderer ("software", "opengl", ...).
  const std::string& renderer_name() const { return renderer_name_; }
  // Shows only these parts of what was drawn (when the window keeps its pixels).
  void present_parts(const std::vector<SDL_Rect>& parts);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool keeps_pixels_ = false;
  std::string renderer_name_;
  // The drawable size in pixels.
  void output_size(int& w, int& h) const;

  SDL_Texture* frame_ = nullptr;  // an accelerated renderer's drawing, kept between frames
  int frame_w_ = 0, frame_h_ = 0;
};

}  // namespace vantrel::desktop
