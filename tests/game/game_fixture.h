#pragma once

// The game on the real engine and scenes, with device services that record what it does: the
// log, the sounds, the draws of the random source and the language queries. Tests step frames of
// lengths they choose and read the components' fields.
//
//   GameTest: launch("Word"); frame(1.8f); EXPECT_FALSE(shown("button_flip_card"));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/Off_word.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "support/fake_http.h"
#include "support/recording_audio.h"
#include "support/recording_log.h"

namespace vantrel::game_tests {

using testing::FakeHttp;
using testing::RecordingAudio;
using testing::RecordingLog;
using testing::SoundEvent;

using platform::DeviceLanguage;

// Answers `language`, or what `answer` gives for the 0-based number of the query.
class CountingDevice final : public platform::Device {
 public:
  DeviceLanguage language_value = DeviceLanguage::English;
  std::function<DeviceLanguage(int)> answer;
  int queries = 0;
  DeviceLanguage language() override;
  std::string installed_version() override { return "1.1"; }
};

// A seeded source that remembers every draw, so that tests can check the ranges asked for.
class RecordingRandom final : public platform::Random {
 public:
  struct Draw {
    int min, max, result;
  };
  engine::SeededRandom source{1};
  std::vector<Draw> draws;
  int uniform_int(int min, int max) override;
};

class NoOs final : public platform::Os {
 public:
  void open_url(std::string_view) override {}
  void quit() override {}
};

class NoActivity final : public platform::ActivityHost {
 public:
  void start_activity(const platform::IntentData&) override {}
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new engine with the six scenes (and `extra` scenes, which may replace them), `scene` loaded.
  void launch(std::string_view scene, std::function<void(engine::Engine&)> extra = {});
  // A new engine holding only the scenes that `register_scenes` registers.
  void launch_only(std::string_view scene, const std::function<void(engine::Engine&)>& register_scenes);

  void frame(float dt = 1.0f / 60);
  void frames(int count, float dt = 1.0f / 60);
  // One frame with a press of the shown button of that name.
  void tap(std::string_view name);
  void touch(float x, float y);
  void back();
  void slide(std::string_view name, float value);

  engine::GameObject& object(std::string_view name);
  bool shown(std::string_view name) { return object(name).shown(); }
  std::string text(std::string_view name);
  std::string scene() const { return engine_->current_name(); }
  game::Off_word& game();
  engine::Engine& engine() { return *engine_; }

  // The card cycle as a player goes through it, in frames of 1/60 s: flips the card and waits
  // until its face is up; turns it back and waits until the card timer starts.
  void flip_card();
  void pass_card();
  // flip_card, pass_card and the card timer up to the re-arm (or the end of the game).
  void deal_card();

  RecordingLog log;
  RecordingAudio audio;
  frontends::IcuCaseFolding folding;
  CountingDevice device;
  RecordingRandom random;
  engine::MemorySettings settings;
  // The published version equals the installed one and the probe succeeds, so that "Main" shows
  // no overlay and its buttons take presses.
  FakeHttp http;
  NoOs os;
  NoActivity activity;
  std::vector<std::string> loads;  // every scene loaded, in order

 private:
  engine::FrameInput input_;
  std::unique_ptr<engine::Engine> engine_;
};

// A game screen with nothing but `Off_word` and the objects its fields refer to, named after the
// fields; the card operations are called by the test.
void build_bare_word(engine::Engine& engine);

}  // namespace vantrel::game_tests
