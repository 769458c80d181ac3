#include "frontends/desktop/window_placement.h"

#include <algorithm>

namespace vantrel::desktop {
namespace {

// A window is 9 x 16 of these steps, so that it keeps the exact shape of the 1080 x 1920 layout.
constexpr int kLargestStep = 60;  // 540 x 960
constexpr int kSmallestStep = 20;  // 180 x 320, the window's minimum size

}  // namespace

WindowPlacement first_window_placement(const ScreenArea& usable) {
  const int room_w = usable.w - kFrameAllowanceX;
  const int room_h = usable.h - kFrameAllowanceY;
  const int step = std::clamp(std::min(room_w / 9, room_h / 16), kSmallestStep, kLargestStep);
  WindowPlacement p;
  p.width = 9 * step;
  p.height = 16 * step;
  // A window larger than the area (a tiny screen) starts at its top left rather than above it.
  p.x = usable.x + std::max(0, (usable.w - p.width - kFrameAllowanceX) / 2);
  p.y = usable.y + std::max(0, (usable.h - p.height - kFrameAllowanceY) / 2);
  return p;
}

}  // namespace vantrel::desktop
