// A habitual double press: the first press changes the screen, the second lands on the new
// screen a moment later and must do nothing there (no player count set, no page opened).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

constexpr int kSecondPressFrames = 8;  // about 0.13 s after the first, a quick double click

// Everything the application did that a player or the outside world can see.
struct Trace {
  std::vector<std::string> loads, opened;
  std::size_t intents = 0;
  std::vector<SoundEvent> sounds;
  std::vector<LogLine> log;
  engine::DrawList drawn;
  bool operator==(const Trace&) const = default;
};

// A button's press and the outcome: on `scene`, reached as a player would, a touch on the
// centre of `button`, then, when `twice`, a second touch there a moment later.
Trace press(const std::string& scene, const std::string& button, bool twice, std::string* landed_on = nullptr) {
  App app;
  app.settings().set_int(platform::kNumberPlayersKey, 1);  // a game of one card: its end is near
  app.launch(scene);
  app.frame(1.0f);
  if (scene == "Word") {  // to the end of the game, where its controls show
    app.frame(1.0f);
    app.tap("button_flip_card");
    app.frames(40);
    app.tap("button_left_card");
    app.frames(40);
    app.frame(3.0f);
    app.frame(1.0f);
  }
  engine::GameObject* target = app.find(button);
  EXPECT_TRUE(target && target->shown()) << button << " on " << scene;
  if (!target) return {};
  const engine::Rect r = target->screen_rect();
  app.touch(r.center_x(), r.center_y());
  if (landed_on) *landed_on = app.scene();
  app.frames(kSecondPressFrames - 1);
  if (twice) {
    app.touch(r.center_x(), r.center_y());
  } else {
    app.frame();
  }
  app.frames(60);
  return Trace{app.loads,        app.os.opened, app.activity.intents.size(),
               app.audio.events, app.log.lines, app.engine().draw_list()};
}

TEST(DoublePress, TheSecondPressOfADoubleClickDoesNothingOnTheNewScreen) {
  const struct {
    const char* scene;
    const char* button;
  } cases[] = {
      {"Main", "NextScene_Play"},
      {"Main", "NextScene_credits"},
      {"Main", "NextScene_info"},
      {"Play", "NextScene_word"},
      {"Credits", "NextScene_Home"},
      {"Word", "replay"},
      {"Word", "reset"},
      {"Word", "home"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    std::string landed;
    const Trace once = press(c.scene, c.button, false, &landed);
    EXPECT_NE(once.loads.size(), 1u) << "the first press changed the screen";
    EXPECT_EQ(press(c.scene, c.button, true), once);
  }
}

TEST(DoublePress, ThePlayersCountIsNotSetByTheSecondClickOfPlay) {
  // Where "Play" sits on the home screen, the player-count screen has its slider once it has
  // moved in: without the wait for the screen, a second click there would set the count.
  const Trace once = press("Main", "NextScene_Play", false);
  const Trace twice = press("Main", "NextScene_Play", true);
  EXPECT_EQ(twice.log, once.log);
  for (const LogLine& line : twice.log) EXPECT_EQ(line.text.rfind("OnValueChanged", 0), std::string::npos) << line.text;
  // The credits button lies where the credits screen has a link: no page opens.
  EXPECT_TRUE(press("Main", "NextScene_credits", true).opened.empty());
}

}  // namespace
}  // namespace vantrel::testing
