// The program in a real window: a virtual X display (Xvfb) started here, SDL's dummy audio device,
// a local server for the version check, a scripted game from the home screen to its end, and the
// screenshot it writes, which must show the game and not an empty window.

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "frontends/desktop/desktop_app.h"
#include "support/local_http_server.h"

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
// parallel: a display counts as this test's only once its lock names this test's server.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 90; n <= 99 && pid_ < 0; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      const pid_t pid = spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"}, {},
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
        if (fs::exists(socket) && display_owner(n) == pid) {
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
    display_ = std::make_unique<VirtualDisplay>();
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

  Outcome run(const std::string& script, std::vector<std::string> extra, std::map<std::string, std::string> env = {}) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> args{VANTREL_DESKTOP_PROGRAM, "--seed", "5", "--lang", "en", "--settings",
                                  (dir_ / "settings").string(), "--version-url", server_.url("/version"),
                                  "--probe-url", server_.url("/probe"), "--script", (dir_ / "script.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // Leaks in the X and GL libraries are not the game's.
    env.insert({{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    const pid_t pid = spawn(args, env, (dir_ / "out").string(), (dir_ / "err").string());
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

}  // namespace
}  // namespace vantrel::desktop
