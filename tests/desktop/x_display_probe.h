#pragma once

// What another program shows on an X display, read as a window manager or a user would see it:
// the pixels on the screen, a click on a window's close button (WM_DELETE_WINDOW), and mouse
// clicks in a window.

#include <chrono>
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
  // The size of the window of that title, in pixels; false if there is none.
  bool window_size(const std::string& title, int& width, int& height);
  // Moves the pointer to (x, y) in the window of that title, and presses the first button where
  // the pointer is, held for `held`, as a mouse does: through the XTest extension, so the window
  // gets the events the server makes for a real device. False if there is no such window or no XTest.
  bool move_pointer(const std::string& title, int x, int y);
  bool click(std::chrono::milliseconds held);

 private:
  void* display_ = nullptr;  // Display*
};

}  // namespace vantrel::desktop
