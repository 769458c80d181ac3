// The program in a real window: a virtual X display (Xvfb) started here, SDL's dummy audio device,
// a local server for the version check, a scripted game from the home screen to its end, and the
// screenshot it writes, which must show the game and not an empty window.

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "frontends/desktop/desktop_app.h"
#include "support/local_http_server.h"
#include "x_display_probe.h"

extern char** environ;

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Starts a program with more environment variables, its output and errors to files.
pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra_env,
            const std::string& output, const std::string& errors) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (!extra_env.count(entry.substr(0, entry.find('=')))) env_text.push_back(entry);
  }
  for (const auto& [k, v] : extra_env) env_text.push_back(k + "=" + v);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The process that holds an X display's lock, or -1.
pid_t display_owner(int n) {
  std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
  long pid = -1;
  return lock >> pid ? static_cast<pid_t>(pid) : -1;
}

// An X display of its own for the test, on the first free one of :90 to :99. Tests run in
// parallel: a display counts as this test's only once its lock names this test's server, and
// it is up once a client can connect to it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& screen) {
    for (int n = 90; n <= 99 && pid_ < 0; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      const pid_t pid = spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", screen, "-nolisten", "tcp"}, {},
                              "/dev/null", "/dev/null");
      if (pid < 0) return;
      // A server that finds the display taken exits; then the next display is tried.
      const auto until = std::chrono::steady_clock::now() + 10s;
      int status = 0;
      bool exited = false;
      while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
          exited = true;
          break;
        }
        // The socket appears before the server takes connections: a program that connected
        // then found no display (and SDL fell back to a window nobody sees).
        if (fs::exists(socket) && display_owner(n) == pid && XDisplayProbe(":" + std::to_string(n)).connected()) {
          pid_ = pid;
          name_ = ":" + std::to_string(n);
          break;
        }
        std::this_thread::sleep_for(20ms);
      }
      if (pid_ < 0 && !exited) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
      }
    }
  }
  ~VirtualDisplay() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  const std::string& name() const { return name_; }
  bool up() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Outcome {
  int status = -1;
  std::string out, err;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!on_path("Xvfb")) GTEST_SKIP() << "needs Xvfb: scripts/install-deps.sh desktop installs it";
    display_ = std::make_unique<VirtualDisplay>(screen_);
    if (!display_->up()) GTEST_SKIP() << "no virtual display could be started on :90 to :99";
    dir_ = fs::temp_directory_path() / ("vantrel-window-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    server_.set_route("/version", {.body = "1.1"});
    server_.set_route("/probe", {.body = "ok"});
  }
  void TearDown() override {
    display_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Starts the program with a script, unless it is empty, the extra arguments and environment.
  pid_t start(const std::string& script, std::vector<std::string> extra, std::map<std::string, std::string> env = {}) {
    std::vector<std::string> args{VANTREL_DESKTOP_PROGRAM, "--seed", "5", "--lang", "en", "--settings",
                                  (dir_ / "settings").string(), "--version-url", server_.url("/version"),
                                  "--probe-url", server_.url("/probe")};
    if (!script.empty()) {
      std::ofstream(dir_ / "script.txt") << script;
      args.insert(args.end(), {"--script", (dir_ / "script.txt").string()});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    // Leaks in the X and GL libraries are not the game's.
    env.insert({{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    return spawn(args, env, (dir_ / "out").string(), (dir_ / "err").string());
  }

  Outcome run(const std::string& script, std::vector<std::string> extra, std::map<std::string, std::string> env = {}) {
    const pid_t pid = start(script, std::move(extra), std::move(env));
    Outcome o;
    if (pid < 0) return o;
    // A program that does not end by itself has failed; it is stopped so the tests go on.
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + 120s;
    bool stopped = false;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        o.err = "the program did not end within 120 s; what it wrote until then:\n";
        stopped = true;
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    o.status = !stopped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir_ / "out"), err(dir_ / "err");
    std::ostringstream a, b;
    a << out.rdbuf();
    b << err.rdbuf();
    o.out = a.str();
    o.err += b.str();
    return o;
  }

  std::string screen_ = "1080x1920x24";
  std::unique_ptr<VirtualDisplay> display_;
  fs::path dir_;
  testing::LocalHttpServer server_;
};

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
  const Outcome o = run(kGame, {"--screenshot", shot.string()});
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
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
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
  for (const auto& [x, y] : points) {
    out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch)[x] | 0xFF000000u);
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

// The last lines of a file, to tell why a program did not do what a test waited for.
std::string tail_of(const fs::path& file, std::size_t bytes = 2000) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  return all.size() > bytes ? all.substr(all.size() - bytes) : all;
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
      << "; xprop said: " << icon.substr(0, 200) << "\nthe program's errors:\n" << tail_of(dir_ / "err");
  // Opaque pixels of the picture, not an empty square: 0xFF in the alpha byte.
  int opaque = 0;
  std::istringstream values(icon.substr(icon.find("= 256, 256, ") + 12));
  for (std::string value; std::getline(values, value, ',');) opaque += std::stoull(value) >= 0xFF000000ull;
  EXPECT_GT(opaque, 256 * 256 / 4);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a close request ends the program";
}

}  // namespace
}  // namespace vantrel::desktop
