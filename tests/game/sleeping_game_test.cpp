// A whole game played twice: once a frame every sixtieth of a second, once as the desktop window
// plays it when nobody touches it, a frame only when the engine says something is due (and none
// at all once it says only input changes anything). Every screen must look the same after each
// pause of both: a frame step, task, animation or sound whose deadline the engine does not know
// would leave the sleeping game behind.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "scenes/app.h"

namespace vantrel::game_tests {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Action {
  std::string what;  // "tap NAME", "slide NAME", "back"
  float value = 0;
  double then_seconds = 0;  // untouched afterwards
};

struct Snapshot {
  std::string after;
  std::string scene;
  engine::DrawList list;
  int frames = 0;  // run during the pause
};

// The game with its own services, so that each play starts from nothing.
struct Table {
  RecordingLog log;
  RecordingAudio audio;
  CountingDevice device;
  RecordingRandom random;
  engine::MemorySettings settings;
  FakeHttp http;
  NoOs os;
  NoActivity activity;
  frontends::IcuCaseFolding folding;
  engine::Engine engine{engine::DeviceServices{settings, random, log, device, os, activity, http, audio, folding}};
};

std::vector<Snapshot> play(const std::vector<Action>& actions, bool sleeping) {
  scenes::reset_process_state();
  Table table;
  scenes::register_scenes(table.engine, scenes::AppConfig{});
  table.engine.launch(scenes::kLaunchScene);
  std::vector<Snapshot> shots;
  for (const Action& a : actions) {
    engine::FrameInput input;
    if (a.what == "back") {
      input.back = true;
    } else if (a.what.rfind("tap ", 0) == 0) {
      input.taps.push_back(a.what.substr(4));
    } else {
      input.slides.push_back({a.what.substr(6), a.value});
    }
    table.engine.frame(static_cast<float>(kFrame), input);
    Snapshot shot{a.what, {}, {}, 0};
    for (double left = a.then_seconds; left > 1e-9;) {
      double dt = kFrame;
      if (sleeping) {
        const double idle = table.engine.idle_time();
        if (std::isinf(idle)) break;  // the window sleeps until input
        dt = std::max(idle, kFrame);
      }
      dt = std::min(dt, left);
      table.engine.frame(static_cast<float>(dt), {});
      left -= dt;
      ++shot.frames;
    }
    shot.scene = table.engine.current_name();
    shot.list = table.engine.draw_list();
    shots.push_back(std::move(shot));
  }
  return shots;
}

// The same pictures, texts and colours in the same places, within half a reference pixel (the two
// plays add up their frame times differently).
bool alike(const engine::DrawCommand& a, const engine::DrawCommand& b) {
  auto near = [](float x, float y) { return std::fabs(x - y) < 0.5f; };
  return a.kind == b.kind && a.text == b.text && a.picture == b.picture && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && std::abs(int{a.color.a} - int{b.color.a}) <= 2 &&
         near(a.rect.x, b.rect.x) && near(a.rect.y, b.rect.y) && near(a.rect.w, b.rect.w) && near(a.rect.h, b.rect.h);
}

// What a list draws, for a message: each command's text or picture, "-" for a shape.
std::string names(const engine::DrawList& list) {
  std::string out;
  for (const engine::DrawCommand& c : list)
    out += (c.text.empty() && c.picture.empty() ? "-" : c.text + c.picture) + " ";
  return out;
}

TEST(SleepingGame, EveryPauseEndsOnTheSameScreenAsFrameByFrame) {
  std::vector<Action> actions{{"tap NextScene_info", 0, 20}, {"back", 0, 2},
                              {"tap NextScene_Play", 0, 3},  {"slide OnValueChanged", 3, 1},
                              {"tap NextScene_word", 0, 3},  {"back", 0, 2}};
  for (int player = 0; player < 3; ++player) {
    actions.push_back({"tap button_flip_card", 0, 2});
    actions.push_back({"tap button_left_card", 0, 6});
  }
  actions.push_back({"tap replay", 0, 4});
  const std::vector<Snapshot> every_frame = play(actions, false);
  const std::vector<Snapshot> sleeping = play(actions, true);
  ASSERT_EQ(every_frame.size(), sleeping.size());
  int frames_every = 0, frames_sleeping = 0;
  for (std::size_t i = 0; i < every_frame.size(); ++i) {
    const Snapshot& a = every_frame[i];
    const Snapshot& b = sleeping[i];
    frames_every += a.frames;
    frames_sleeping += b.frames;
    ASSERT_EQ(a.scene, b.scene) << "after " << a.after << " (action " << i << ")";
    ASSERT_EQ(a.list.size(), b.list.size())
        << "after " << a.after << " (action " << i << "): " << names(a.list) << " against " << names(b.list);
    for (std::size_t c = 0; c < a.list.size(); ++c) {
      EXPECT_TRUE(alike(a.list[c], b.list[c]))
          << "after " << a.after << " (action " << i << "), command " << c << ": \"" << a.list[c].text
          << a.list[c].picture << "\" at " << a.list[c].rect.x << "," << a.list[c].rect.y << " against \""
          << b.list[c].text << b.list[c].picture << "\" at " << b.list[c].rect.x << "," << b.list[c].rect.y;
    }
  }
  EXPECT_EQ(every_frame[2].scene, "Play");
  EXPECT_EQ(every_frame.back().scene, "Word");
  // Sleeping is the point: far fewer frames for the same game.
  EXPECT_LT(frames_sleeping * 3, frames_every) << frames_sleeping << " frames sleeping, " << frames_every << " awake";
}

}  // namespace
}  // namespace vantrel::game_tests
