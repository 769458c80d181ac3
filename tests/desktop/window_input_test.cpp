// A real window that has gone still (its loop asleep until input) and then gets one mouse click,
// sent through the X server as a device's: the click acts. The first frame after a still spell is
// given at most a quarter second of game time, so the pause in which a new screen or an overlay
// takes no press must go by in real time, and the launch's first screen takes presses at once.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "frontends/common/no_network.h"
#include "frontends/desktop/viewport.h"
#include "frontends/headless/driver.h"
#include "scenes/app.h"
#include "window_fixture.h"
#include "x_display_probe.h"

namespace vantrel::desktop {
namespace {

using namespace std::chrono_literals;
using testing::read_file;
using testing::tail_of;
using testing::WindowTest;

// Where the home screen places the object of that name, in reference coordinates.
engine::Rect home_screen_rect(const std::string& name) {
  frontends::NoNetwork http;
  std::ostringstream out, err;
  frontends::App app{scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
                     scenes::reset_process_state};
  headless::Driver driver(headless::DriverOptions{}, app, http, out, err);
  engine::GameObject* o = driver.engine().find_by_name(name);
  return o ? o->screen_rect() : engine::Rect{};
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class StillWindowTest : public WindowTest {
 protected:
  // With no audio device no sound is synthesized meanwhile, and the window goes still right after
  // its first frame, as the release build does with sound: a click is then the first thing that
  // happens, in a frame told a quarter second and a frame of game time.
  pid_t start_silent() { return start("", {"--debug"}, {{"SDL_AUDIODRIVER", "none"}}); }
  // Puts the pointer on the centre of the home screen's object of that name in the window, as a
  // hand resting the mouse there (or a finger) before it presses.
  bool point_at(const std::string& object) {
    XDisplayProbe screen(display_->name());
    int w = 0, h = 0;
    if (!screen.window_size("Vantrel", w, h)) return false;
    const PixelRect r = Viewport::fit(w, h).to_pixels(home_screen_rect(object));
    return screen.move_pointer("Vantrel", static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
  }
  // The pointer on the object, the window still again, then one click: the press is the first
  // event of the frame after a still spell.
  void click_when_still(pid_t pid, const std::string& object) {
    ASSERT_TRUE(point_at(object));
    ASSERT_TRUE(wait_until_still(pid, 1s)) << "the screen does not go still";
    ASSERT_TRUE(XDisplayProbe(display_->name()).click(80ms));
  }
  // Waits until the errors hold `text` `times` times.
  bool wait_for_count(const std::string& text, std::size_t times) {
    for (const auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
      if (count_of(read_file(dir_ / "err"), text) >= times) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
};

// What players met in every fresh launch: the home screen drawn, its version check answered, the
// window asleep; the first click on Play goes to the player-count screen.
TEST_F(StillWindowTest, TheFirstClickOnTheStillHomeScreenIsTaken) {
  const pid_t pid = start_silent();
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(wait_for(pid, "MISMA VERSION", true)) << tail_of(dir_ / "err");
  click_when_still(pid, "NextScene_Play");
  EXPECT_TRUE(wait_for_count("log scene Play", 1)) << "the first click was lost:\n" << tail_of(dir_ / "err");
  EXPECT_EQ(stop(pid), 0);
}

// An overlay that comes into view on a screen already shown waits 0.3 s, in real time: a click on
// its retry button after a still spell is taken. The probe's page answers 404 after the version
// check, so the overlay appears in a later frame than the screen.
TEST_F(StillWindowTest, AfterAStillSpellTheOverlaysRetryTakesTheFirstClick) {
  server_.set_route("/probe", {.status = 404, .body = "gone"});
  const pid_t pid = start_silent();
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(wait_for(pid, "MISMA VERSION", true)) << tail_of(dir_ / "err");
  click_when_still(pid, "Retry");
  // Retry runs the version check again.
  EXPECT_TRUE(wait_for_count("MISMA VERSION", 2)) << "the first click on Retry was lost:\n" << tail_of(dir_ / "err");
  EXPECT_EQ(stop(pid), 0);
}

}  // namespace
}  // namespace vantrel::desktop
