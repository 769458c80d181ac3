// Where the first window opens: portrait, fitted to the usable part of the screen.

#include "frontends/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace vantrel::desktop {
namespace {

TEST(FirstWindow, KeepsThePortraitShapeAndFitsTheUsableArea) {
  const struct {
    const char* screen;
    ScreenArea usable;
    int width, height;
  } cases[] = {
      {"a full HD screen", {0, 0, 1920, 1080}, 540, 960},
      {"a laptop of 1366 x 768", {0, 0, 1366, 768}, 405, 720},
      {"the same with a top panel and a dock", {0, 27, 1366, 693}, 360, 640},
      {"a portrait screen", {0, 0, 1080, 1920}, 540, 960},
      {"a narrow usable strip", {0, 0, 300, 1000}, 279, 496},
      {"a screen smaller than the smallest window", {0, 0, 100, 100}, 180, 320},
  };
  for (const auto& c : cases) {
    const WindowPlacement p = first_window_placement(c.usable);
    EXPECT_EQ(p.width, c.width) << c.screen;
    EXPECT_EQ(p.height, c.height) << c.screen;
    EXPECT_EQ(p.width * 16, p.height * 9) << c.screen << ": the layout's shape";
    if (c.width < 540 && c.width > 180) {
      EXPECT_LE(p.height + kFrameAllowanceY, c.usable.h) << c.screen << ": the title bar fits too";
      EXPECT_LE(p.width + kFrameAllowanceX, c.usable.w) << c.screen;
    }
  }
}

TEST(FirstWindow, IsCentredInTheUsableArea) {
  // A panel above, a dock below: the window and its frame sit between them.
  const ScreenArea usable{0, 27, 1366, 693};
  const WindowPlacement p = first_window_placement(usable);
  EXPECT_GE(p.y, usable.y);
  EXPECT_LE(p.y + p.height + kFrameAllowanceY, usable.y + usable.h);
  EXPECT_EQ(p.x, (1366 - p.width - kFrameAllowanceX) / 2);
  // On a second screen to the right, it opens there.
  const WindowPlacement right = first_window_placement({1920, 0, 1920, 1080});
  EXPECT_GE(right.x, 1920);
  EXPECT_LE(right.x + right.width, 3840);
  // Larger than a tiny area: from its top left corner, never above or left of it.
  const WindowPlacement tiny = first_window_placement({50, 60, 100, 100});
  EXPECT_EQ(tiny.x, 50);
  EXPECT_EQ(tiny.y, 60);
}

}  // namespace
}  // namespace vantrel::desktop
