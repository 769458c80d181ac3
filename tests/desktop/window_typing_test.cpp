// The program's own frame loop, in this process under SDL's dummy video driver, given events as
// the window would receive them: the last letters of a word and a click on the add control that
// reach the program together, in one pass of its loop, as under load, from a fast typist or from
// an input method that commits its text right before the click.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "frontends/common/app_config.h"
#include "frontends/common/no_network.h"
#include "frontends/common/settings_file.h"
#include "frontends/desktop/desktop_app.h"
#include "frontends/desktop/viewport.h"
#include "frontends/headless/driver.h"
#include "platform/setting_keys.h"
#include "scenes/app.h"
#include "sdl_events.h"

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace test_events;

// Output written by the program's thread and read by the test's while it runs.
class WatchedText : public std::streambuf {
 public:
  // Whether the text has held `part` within `limit`.
  bool wait_for(const std::string& part, std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    return grew_.wait_for(lock, limit, [&] { return text_.find(part) != std::string::npos; });
  }
  std::string text() {
    std::lock_guard lock(mutex_);
    return text_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    {
      std::lock_guard lock(mutex_);
      text_.append(s, static_cast<std::size_t>(n));
    }
    grew_.notify_all();
    return n;
  }

 private:
  std::mutex mutex_;
  std::condition_variable grew_;
  std::string text_;
};

// Where the scene of that name places the object of that name, in reference coordinates.
engine::Rect rect_in_scene(const std::string& scene, const std::string& name) {
  frontends::NoNetwork http;
  std::ostringstream out, err;
  headless::DriverOptions options;
  options.scene = scene;
  headless::Driver driver(options, frontends::game_app({}), http, out, err);
  engine::GameObject* o = driver.engine().find_by_name(name);
  return o ? o->screen_rect() : engine::Rect{};
}

struct Case {
  const char* scene;
  const char* add_control;
  std::string_view stored_key;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.scene; }

// An environment variable set for the test, as it was again afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class WindowTyping : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vantrel-window-typing-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

// "Komet" typed, the add control clicked and the back key pressed, all in one pass of the loop:
// the word is added whole. Carried out in one frame, the click would come first and find the
// field empty, and the letters would land in the field after it.
TEST_P(WindowTyping, AClickRightAfterTypingAddsTheWholeWord) {
  const Case c = GetParam();
  constexpr int kWidth = 540, kHeight = 960;
  const PixelRect add = Viewport::fit(kWidth, kHeight).to_pixels(rect_in_scene(c.scene, c.add_control));
  ASSERT_GT(add.w, 0) << "no " << c.add_control << " on " << c.scene;

  DesktopOptions options;
  options.scene = c.scene;
  options.lang = "en";
  options.seed_given = true;
  options.settings_path = (dir_ / "settings").string();
  options.width = kWidth;
  options.height = kHeight;
  options.timing = true;  // "first-frame" once the loop is about to run
  options.debug = true;  // "scene NAME" in the log
  WatchedText out_text, err_text;
  std::ostream out(&out_text), err(&err_text);

  bool pushed = false, carried_out = false;
  std::thread user([&] {
    if (out_text.wait_for("first-frame", 60s)) {
      const int x = static_cast<int>(add.x + add.w / 2), y = static_cast<int>(add.y + add.h / 2);
      SDL_Event events[] = {text_event(SDL_TEXTINPUT, "Komet"), mouse_button(SDL_MOUSEBUTTONDOWN, x, y),
                            mouse_button(SDL_MOUSEBUTTONUP, x, y), key(SDL_SCANCODE_ESCAPE)};
      // All at once: the loop takes them in one pass.
      pushed = SDL_PeepEvents(events, 4, SDL_ADDEVENT, 0, 0) == 4;
      carried_out = pushed && err_text.wait_for("scene Play\n", 60s);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const int status = run_desktop(options, out, err);
  user.join();
  ASSERT_EQ(status, 0) << err_text.text();
  ASSERT_TRUE(pushed) << SDL_GetError() << "\n" << out_text.text() << err_text.text();
  ASSERT_TRUE(carried_out) << "the back key was not taken:\n" << err_text.text();

  std::ostringstream warnings;
  auto settings =
      frontends::open_settings_file(options.settings_path, false, [&](const std::string& m) { warnings << m << '\n'; });
  EXPECT_EQ(settings->get_text(c.stored_key), "Komet") << warnings.str() << err_text.text();
}

INSTANTIATE_TEST_SUITE_P(OwnWordsAndNames, WindowTyping,
                         ::testing::Values(Case{"Words", "AddWord", platform::kOwnWordsKey},
                                           Case{"Players", "AddName", platform::kPlayerNamesKey}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace vantrel::desktop
