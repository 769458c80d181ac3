// The program in a real window: a virtual X display (Xvfb) started here, SDL's dummy audio device,
// a local server for the version check, a scripted game from the home screen to its end, and the
// screenshot it writes, which must show the game and not an empty window.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "frontends/desktop/desktop_app.h"
#include "window_fixture.h"
#include "x_display_probe.h"

namespace vantrel::desktop {
namespace {

using namespace std::chrono_literals;
using testing::on_path;
using testing::Outcome;
using testing::tail_of;
using testing::WindowTest;
namespace fs = testing::fs;

constexpr const char* kGame = R"(wait 0.5
tap shareText
tap NextScene_Play
wait 1
slide OnValueChanged 3
tap NextScene_word
wait 2
tap button_flip_card
wait 0.6
tap button_left_card
wait 4.6
tap button_flip_card
wait 0.6
tap button_left_card
wait 4.6
tap button_flip_card
wait 0.6
tap button_left_card
wait 4.6
current
text number_player
visible replay
)";

TEST_F(WindowTest, AScriptedGameEndsInAScreenshotOfTheEndOfGame) {
  const fs::path shot = dir_ / "end.png";
  const Outcome o = run(kGame, {"--screenshot", shot.string(), "--debug"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("current Word\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("text number_player \"Player  3\"\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("visible replay yes\n"), std::string::npos) << o.out;
  EXPECT_NE(o.err.find("copied to the clipboard"), std::string::npos) << o.err;

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  std::map<Uint32, int> counts;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * image->pitch);
    for (int x = 0; x < image->w; ++x) ++counts[row[x] | 0xFF000000u];
  }
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  SDL_FreeSurface(image);
  // Pictures, antialiased text and shapes give many colours; the background is not everything.
  EXPECT_GT(counts.size(), 200u);
  EXPECT_LT(most, 540 * 960 * 9 / 10);
  // The night background is the most common colour: the scene was drawn, not a blank window.
  EXPECT_TRUE(counts.count(0xFF1B1030) || counts.count(0xFF140B26));
}

TEST_F(WindowTest, ABadScriptLineEndsTheProgramWithItsLineNumber) {
  const Outcome o = run("wait 0.1\ntap no_such_button\nwait 1\n", {});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("script: line 2: no shown object named \"no_such_button\""), std::string::npos) << o.err;
}

// Failures are failures: a script that cannot be read and a screenshot that cannot be written end
// the program with a status that says so and a message that names what failed.
TEST_F(WindowTest, AScriptOrAScreenshotThatFailsEndsTheProgramWithAnError) {
  const Outcome folder = run("", {"--script", dir_.string()});
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("vantrel: cannot read the script " + dir_.string() + ": Is a directory"), std::string::npos)
      << folder.err;

  const Outcome full = run("wait 0.2\n", {"--screenshot", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("vantrel: cannot write /dev/full: No space left on device"), std::string::npos) << full.err;
  EXPECT_EQ((full.out + full.err).find("screenshot written"), std::string::npos) << full.out << full.err;
}

// While another copy holds the settings file's lock, the game plays on (its writes wait off the
// frame), and once it has quit the program waits for its last change to be written before it ends.
TEST_F(WindowTest, TheLastChangeIsWrittenBeforeTheProgramEnds) {
  const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  const pid_t pid = start("wait 0.5\ntap button_audio_on\ncurrent\nback\n", {});
  ASSERT_GT(pid, 0);
  const auto until = std::chrono::steady_clock::now() + 60s;
  std::string out;
  while (out.find("current Main") == std::string::npos && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(20ms);
    std::ifstream in(dir_ / "out");
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(out.find("current Main"), std::string::npos) << "the game did not play on while its writes waited";
  std::this_thread::sleep_for(1s);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended before its settings were written";
  ::close(folder);  // the lock goes with it
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::ifstream in(dir_ / "settings");
  const std::string settings{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(settings.find("AudioSource_app=1\n"), std::string::npos) << settings;
}

// The same answer as vantrel-headless gives: the message and status 2.
TEST_F(WindowTest, AnUnknownFirstSceneEndsTheProgramWithStatusTwo) {
  const Outcome o = run("wait 0.1\n", {"--scene", "Nowhere"});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("vantrel: no scene named \"Nowhere\""), std::string::npos) << o.err;
}

TEST_F(WindowTest, TheBackKeyOnTheHomeScreenQuits) {
  const Outcome o = run("wait 0.5\nback\nwait 5\n", {});
  EXPECT_EQ(o.status, 0) << o.err;
}

// Without a display SDL would fall back to a window nobody sees, and the program would run for
// ever: it says what to use instead and ends at once.
TEST_F(WindowTest, WithoutADisplayTheProgramSaysWhatToUseAndEnds) {
  const Outcome o = run("wait 30\n", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  EXPECT_EQ(o.status, 2) << o.err;
  EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("make serve"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("make play-headless"), std::string::npos) << o.err;
}

TEST(VisibleVideo, OnlyARequestedFallbackCounts) {
  struct Case {
    const char* driver;
    const char* requested;
    bool visible;
  };
  for (const Case& c : {Case{"x11", nullptr, true}, Case{"wayland", "", true}, Case{"offscreen", nullptr, false},
                        Case{"offscreen", "", false}, Case{"dummy", "x11", false}, Case{"offscreen", "offscreen", true},
                        Case{nullptr, nullptr, true}}) {
    SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " requested " + (c.requested ? c.requested : "(unset)"));
    EXPECT_EQ(has_visible_video(c.driver, c.requested), c.visible);
  }
}

// The ARGB colour of the pixels of a PNG file at the given points.
std::vector<Uint32> pixels_at(const fs::path& png, const std::vector<std::pair<int, int>>& points, int& w, int& h) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!image) return {};
  w = image->w;
  h = image->h;
  std::vector<Uint32> out;
  out.reserve(points.size());
  for (const auto& [x, y] : points) {
    const auto* row = static_cast<const Uint8*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    out.push_back(reinterpret_cast<const Uint32*>(row)[x] | 0xFF000000u);
  }
  SDL_FreeSurface(image);
  return out;
}

TEST_F(WindowTest, LetterboxBarsTakeTheColourOfTheBackdrop) {
  // A window wider than the layout: bars left and right, in the home screen's night colour, and
  // in the darker backdrop of a game in progress.
  const fs::path home = dir_ / "home.png";
  const fs::path game = dir_ / "game.png";
  ASSERT_EQ(run("wait 0.5\n", {"--size", "800x960", "--screenshot", home.string()}).status, 0);
  ASSERT_EQ(run("wait 0.5\ntap NextScene_Play\nwait 1\ntap NextScene_word\nwait 1\n",
                {"--size", "800x960", "--screenshot", game.string()})
                .status,
            0);
  int w = 0, h = 0;
  const std::vector<std::pair<int, int>> bars{{2, 5}, {60, 480}, {797, 950}};
  EXPECT_EQ(pixels_at(home, bars, w, h), std::vector<Uint32>(3, 0xFF1B1030u));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(pixels_at(game, bars, w, h), std::vector<Uint32>(3, 0xFF140B26u));
}

// A version host that takes the connection and never answers: the launch's check waits for it up
// to its time limit, but the window shows the home screen meanwhile, not black, with its note
// that the check waits (the only lilac text there), and its close button ends the program at once.
TEST_F(WindowTest, WhileTheVersionFileDownloadsTheWindowIsDrawnAndCloses) {
  server_.set_route("/version", {.body = "1.1", .delay_before_headers = 30s});
  XDisplayProbe screen(display_->name());
  ASSERT_TRUE(screen.connected());
  const pid_t pid = start("", {});
  ASSERT_GT(pid, 0);
  long night = 0;
  long note = 0;
  const auto started = std::chrono::steady_clock::now();
  // The download takes 10 s to give up: both checks below end before that, even when a loaded
  // machine starts a sanitizer build slowly.
  while (std::chrono::steady_clock::now() - started < 8s && (night < 540 * 960 / 2 || note < 20)) {
    std::this_thread::sleep_for(100ms);
    night = screen.count_pixels(0x1B1030);
    note = screen.count_pixels(0xB7A3D6);
  }
  EXPECT_GE(night, 540 * 960 / 2) << "the window is not drawn while the version file downloads";
  EXPECT_GE(note, 20) << "the window does not say that the check waits";
  EXPECT_EQ(server_.request_count(), 2u) << "the probe and the version file were asked for";

  const bool closing = screen.close_window("Vantrel");
  EXPECT_TRUE(closing);
  const auto close_sent = std::chrono::steady_clock::now();
  int status = 0;
  bool ended = false;
  while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() - close_sent < 3s) {
    std::this_thread::sleep_for(20ms);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(ended) << "the close button was not heard during the download";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The check was given up, not carried on to a verdict.
  std::ifstream err(dir_ / "err");
  std::ostringstream text;
  text << err.rdbuf();
  EXPECT_EQ(text.str().find("MISMA VERSION"), std::string::npos) << text.str();
}

// SIGTERM and SIGINT quit the window whenever they come: while it draws, and on a still screen
// just as it goes to sleep (where a flag read before the sleep would miss one). Each quit goes
// through the game's own end (status 0), within a bound for a loaded machine.
TEST_F(WindowTest, AQuitSignalEndsTheWindowWheneverItComes) {
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("quit " + std::to_string(i));
    const pid_t pid = start("", {"--timing"});
    ASSERT_GT(pid, 0);
    std::string out;
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         out.find("first-frame") == std::string::npos && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(5ms);
      std::ifstream file(dir_ / "out");
      out.assign(std::istreambuf_iterator<char>(file), {});
    }
    // At the first frame, while the version check runs, and on the still screen after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(i * 60));
    kill(pid, i % 2 == 0 ? SIGTERM : SIGINT);
    int status = 0;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!ended && std::chrono::steady_clock::now() < until) {
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(5ms);
    }
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended) << "the signal did not end the program; its errors:\n" << tail_of(dir_ / "err");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tail_of(dir_ / "err");
  }
}

class LaptopWindowTest : public WindowTest {
 protected:
  LaptopWindowTest() { screen_ = "1366x768x24"; }
};

TEST_F(LaptopWindowTest, TheFirstWindowFitsTheScreenInPortrait) {
  const fs::path shot = dir_ / "first.png";
  const Outcome o = run("wait 0.5\n", {"--screenshot", shot.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  int w = 0, h = 0;
  pixels_at(shot, {}, w, h);
  EXPECT_LE(h, 768 - 32) << "room for a title bar";
  EXPECT_GE(h, 640) << "as large as fits";
  EXPECT_EQ(w * 16, h * 9) << w << " x " << h;
}

TEST_F(LaptopWindowTest, TheWindowHasTheGamesIcon) {
  if (!on_path("xprop")) GTEST_SKIP() << "needs xprop: scripts/install-deps.sh desktop installs it";
  const pid_t pid = start("", {});
  ASSERT_GT(pid, 0);
  std::string icon;
  // A bound for a loaded machine: the loop ends as soon as the icon is there.
  for (const auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
    // Width, height, then the pixels as ARGB numbers.
    const std::string query =
        "xprop -display " + display_->name() + " -name Vantrel -f _NET_WM_ICON 32c _NET_WM_ICON 2>&1";
    if (FILE* p = popen(query.c_str(), "r")) {
      char chunk[4096];
      icon.clear();
      while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, p)) {
        icon.append(chunk, n);
      }
      pclose(p);
    }
    if (icon.find("= 256, 256, ") != std::string::npos) break;
    std::this_thread::sleep_for(100ms);
  }
  int status = 0;
  const bool ended_early = waitpid(pid, &status, WNOHANG) == pid;
  if (!ended_early) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  ASSERT_NE(icon.find("= 256, 256, "), std::string::npos)
      << (ended_early ? "the program ended before its window showed an icon" : "no window with the icon")
      << "; xprop said: " << icon.substr(0, 200) << "\nthe program's errors:\n"
      << tail_of(dir_ / "err");
  // Opaque pixels of the picture, not an empty square: 0xFF in the alpha byte.
  int opaque = 0;
  std::istringstream values(icon.substr(icon.find("= 256, 256, ") + 12));
  for (std::string value; std::getline(values, value, ',');) opaque += std::stoull(value) >= 0xFF000000ull;
  EXPECT_GT(opaque, 256 * 256 / 4);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a close request ends the program";
}

}  // namespace
}  // namespace vantrel::desktop
