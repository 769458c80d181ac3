#pragma once

// What another program shows on an X display, read as a window manager or a user would see it:
// the pixels on the screen, and a click on a window's close button (WM_DELETE_WINDOW).

#include <cstdint>
#include <string>

namespace vantrel::desktop {

class XDisplayProbe {
 public:
  explicit XDisplayProbe(const std::string& display);
  ~XDisplayProbe();
  XDisplayProbe(const XDisplayProbe&) = delete;
  XDisplayProbe& operator=(const XDisplayProbe&) = delete;

  bool connected() const { return display_ != nullptr; }
  // Pixels of the whole screen with exactly this 0xRRGGBB colour.
  long count_pixels(std::uint32_t rgb);
  // Sends WM_DELETE_WINDOW to the top-level window of that title; false if there is none.
  bool close_window(const std::string& title);

 private:
  void* display_ = nullptr;  // Display*
};

}  // namespace vantrel::desktop
