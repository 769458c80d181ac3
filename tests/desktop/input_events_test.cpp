// Window events as the engine receives them: positions in the reference space through the
// letterbox and the display's density, the back key, touches without their emulated mouse twins.

#include <gtest/gtest.h>

#include "frontends/desktop/input_events.h"
#include "frontends/desktop/viewport.h"
#include "sdl_events.h"

namespace vantrel::desktop {
namespace {

using Kind = engine::PointerEvent::Kind;
using namespace test_events;

// The smaller of the two ratios to 1080 x 1920 sets the scale, and the space left over is halved
// into the offset. For 1280 x 960 the ratios are 1.19 and 0.5, so the scale is 0.5 and the side
// bars are (1280 - 540) / 2 = 370. For 540 x 1160 the width decides, and the bars are (1160 - 960)
// / 2 = 100.
TEST(Viewport, LetterboxesThePortraitSpace) {
  // A landscape window: the area is 1920 high scaled to 960, 540 wide, centred.
  const Viewport wide = Viewport::fit(1280, 960);
  EXPECT_FLOAT_EQ(wide.scale, 0.5f);
  EXPECT_FLOAT_EQ(wide.offset_x, 370);
  EXPECT_FLOAT_EQ(wide.offset_y, 0);
  // A tall window: bars above and below.
  const Viewport tall = Viewport::fit(540, 1160);
  EXPECT_FLOAT_EQ(tall.scale, 0.5f);
  EXPECT_FLOAT_EQ(tall.offset_y, 100);
  // Position takes scale and offset, size takes the scale alone: y is 200 * 0.5 + 100 = 200, while
  // the height is 400 * 0.5 = 200. The two reference calls below undo the position.
  const PixelRect r = tall.to_pixels({100, 200, 300, 400});
  EXPECT_FLOAT_EQ(r.x, 50);
  EXPECT_FLOAT_EQ(r.y, 200);
  EXPECT_FLOAT_EQ(r.w, 150);
  EXPECT_FLOAT_EQ(r.h, 200);
  EXPECT_FLOAT_EQ(tall.reference_x(r.x), 100);
  EXPECT_FLOAT_EQ(tall.reference_y(r.y), 200);
}

TEST(InputGatherer, MousePressUndoesLetterboxAndDensity) {
  // A 640 x 480 point window drawn at 2 pixels a point: 1280 x 960 pixels.
  const Viewport v = Viewport::fit(1280, 960);
  // The gatherer remembers the press in progress from one add() to the next, so the events of one
  // gesture must go through the same object in order.
  InputGatherer gather;
  frontends::InputQueue queue;
  // Window points are first multiplied by the density, then the letterbox is undone: 320 * 2 =
  // 640, and (640 - 370) / 0.5 = 540.
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONDOWN, 320, 240), v, 2, queue), EventEffect::Input);
  EXPECT_EQ(gather.add(mouse_motion(330, 240), v, 2, queue), EventEffect::Input);
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONUP, 330, 250), v, 2, queue), EventEffect::Input);
  ASSERT_EQ(queue.size(), 1u) << "one kind of input is one frame";
  const engine::FrameInput input = queue.take();
  ASSERT_EQ(input.pointer.size(), 3u);
  EXPECT_EQ(input.pointer[0].kind, Kind::Down);
  // Pixel (640, 480) is the middle of the reference space.
  EXPECT_FLOAT_EQ(input.pointer[0].x, 540);
  EXPECT_FLOAT_EQ(input.pointer[0].y, 960);
  EXPECT_EQ(input.pointer[1].kind, Kind::Move);
  // 330 points are 660 pixels, and (660 - 370) / 0.5 = 580.
  EXPECT_FLOAT_EQ(input.pointer[1].x, 580);
  EXPECT_EQ(input.pointer[2].kind, Kind::Up);
  EXPECT_FLOAT_EQ(input.pointer[2].y, 1000);
}

TEST(InputGatherer, OnlyDragsMoveAndOnlyTheLeftButtonPresses) {
  const Viewport v = Viewport::fit(540, 960);
  InputGatherer gather;
  frontends::InputQueue queue;
  EXPECT_EQ(gather.add(mouse_motion(10, 10), v, 1, queue), EventEffect::None);
  // The 0 is the mouse id, given only to reach the button argument. As the right button starts no
  // press, the left release that follows has nothing to end and is dropped too.
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), v, 1, queue), EventEffect::None);
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONUP, 10, 10), v, 1, queue), EventEffect::None);
  EXPECT_TRUE(queue.empty());
}

TEST(InputGatherer, TouchesCountOnceAndOnlyTheFirstFinger) {
  // This window has exactly the shape of the reference space, so there are no bars and a pixel is
  // simply two reference pixels.
  const Viewport v = Viewport::fit(540, 960);
  InputGatherer gather;
  frontends::InputQueue queue;
  // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 pixels is 540 in the
  // reference space, and 0.25 * 960 = 240 is 480.
  EXPECT_EQ(gather.add(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), v, 1, queue), EventEffect::Input);
  // The mouse events SDL makes up for the same touch are not a second press.
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID), v, 1, queue), EventEffect::None);
  // While finger 7 is down, neither the press nor the motion of finger 8 may reach the queue, or
  // the pointer would jump between the two.
  EXPECT_EQ(gather.add(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), v, 1, queue), EventEffect::None);
  EXPECT_EQ(gather.add(finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f), v, 1, queue), EventEffect::None);
  EXPECT_EQ(gather.add(finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f), v, 1, queue), EventEffect::Input);
  EXPECT_EQ(gather.add(finger(SDL_FINGERUP, 7, 0.75f, 0.5f), v, 1, queue), EventEffect::Input);
  ASSERT_EQ(queue.size(), 1u) << "one kind of input is one frame";
  const engine::FrameInput input = queue.take();
  ASSERT_EQ(input.pointer.size(), 3u);
  EXPECT_EQ(input.pointer[0].kind, Kind::Down);
  EXPECT_FLOAT_EQ(input.pointer[0].x, 540);
  EXPECT_FLOAT_EQ(input.pointer[0].y, 480);
  EXPECT_EQ(input.pointer[1].kind, Kind::Move);
  EXPECT_FLOAT_EQ(input.pointer[1].x, 810);
  EXPECT_EQ(input.pointer[2].kind, Kind::Up);
  EXPECT_FLOAT_EQ(input.pointer[2].y, 960);
  // Once the first finger is up, another may press.
  EXPECT_EQ(gather.add(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), v, 1, queue), EventEffect::Input);
}

TEST(InputGatherer, LosingTheFocusCancelsAPressInProgress) {
  const Viewport v = Viewport::fit(540, 960);
  SDL_Event focus_lost{};
  focus_lost.type = SDL_WINDOWEVENT;
  focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  InputGatherer gather;
  frontends::InputQueue queue;
  EXPECT_EQ(gather.add(focus_lost, v, 1, queue), EventEffect::None) << "nothing held: nothing to cancel";
  gather.add(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 100), v, 1, queue);
  // The cancel is itself input for the engine, so the frame loop is told about it like any other
  // event.
  EXPECT_EQ(gather.add(focus_lost, v, 1, queue), EventEffect::Input);
  // The button's release that follows elsewhere is not a second end of the press.
  EXPECT_EQ(gather.add(mouse_button(SDL_MOUSEBUTTONUP, 100, 100), v, 1, queue), EventEffect::None);
  // A cancelled mouse press leaves nothing held, so a touch can start the next one, and it is
  // cancelled the same way.
  gather.add(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), v, 1, queue);
  gather.add(focus_lost, v, 1, queue);
  EXPECT_EQ(gather.add(finger(SDL_FINGERUP, 3, 0.5f, 0.5f), v, 1, queue), EventEffect::None);
  ASSERT_EQ(queue.size(), 1u) << "one kind of input is one frame";
  const engine::FrameInput input = queue.take();
  // Down, Cancel, Down, Cancel: the two late releases added no Up.
  ASSERT_EQ(input.pointer.size(), 4u);
  EXPECT_EQ(input.pointer[1].kind, Kind::Cancel);
  EXPECT_EQ(input.pointer[3].kind, Kind::Cancel);
}

TEST(InputGatherer, EscapeAndThePhoneBackKeyAreTheBackKey) {
  const Viewport v = Viewport::fit(540, 960);
  // A fresh gatherer and queue for each key keep one key's result from hiding a failure of the
  // other.
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    InputGatherer gather;
    frontends::InputQueue queue;
    EXPECT_EQ(gather.add(key(code), v, 1, queue), EventEffect::Input);
    EXPECT_TRUE(queue.take().back);
  }
  InputGatherer gather;
  frontends::InputQueue queue;
  EXPECT_EQ(gather.add(key(SDL_SCANCODE_ESCAPE, true), v, 1, queue), EventEffect::None);
  EXPECT_EQ(gather.add(key(SDL_SCANCODE_SPACE), v, 1, queue), EventEffect::None);
  // The queue is checked as well as the return values, since an event reported as None must also
  // leave nothing behind for the next frame.
  EXPECT_TRUE(queue.empty());
}

TEST(InputGatherer, ClosingQuitsAndResizingRedraws) {
  const Viewport v = Viewport::fit(540, 960);
  InputGatherer gather;
  frontends::InputQueue queue;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(gather.add(quit, v, 1, queue), EventEffect::Quit);
  SDL_Event window{};
  // One event is reused with only its window subtype changed. Closing the window has to give the
  // same effect as SDL_QUIT, while a new size or an exposed window asks for drawing without
  // counting as input.
  window.type = SDL_WINDOWEVENT;
  window.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(gather.add(window, v, 1, queue), EventEffect::Quit);
  window.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(gather.add(window, v, 1, queue), EventEffect::Redraw);
  window.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_EQ(gather.add(window, v, 1, queue), EventEffect::Redraw);
}

}  // namespace
}  // namespace vantrel::desktop
