#pragma once

// Where the first window opens: portrait (9 : 16), at most 540 x 960 points, and small enough that
// it and its title bar fit the display's usable area (the screen less panels and docks), centred
// in that area.

namespace vantrel::desktop {

struct ScreenArea {
  int x = 0, y = 0, w = 0, h = 0;  // screen points
};

struct WindowPlacement {
  int x = 0, y = 0;  // the top left corner of the window's frame
  int width = 0, height = 0;  // the drawable content
};

// Room left for the frame a window manager adds: a title bar and borders.
inline constexpr int kFrameAllowanceX = 16;
inline constexpr int kFrameAllowanceY = 48;

WindowPlacement first_window_placement(const ScreenArea& usable);

}  // namespace vantrel::desktop
