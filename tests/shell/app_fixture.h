#pragma once

// The whole application on the real engine and the real scenes, with device services that
// record what the game does to the outside world. Tests step time by hand through frame().
//
//   vantrel::testing::App app;
//   app.device.language_value = DeviceLanguage::German;
//   app.launch("Play");
//   EXPECT_EQ(app.text("text_translate_play"), "Anzahl der Spieler");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "platform/text_coverage.h"
#include "scenes/app.h"
#include "support/fake_http.h"
#include "support/recording_audio.h"
#include "support/recording_log.h"

namespace vantrel::testing {

using platform::DeviceLanguage;

class RecordingOs final : public platform::Os {
 public:
  std::vector<std::string> opened;
  int quits = 0;
  std::vector<int> vibrations;  // milliseconds of each
  void open_url(std::string_view url) override { opened.emplace_back(url); }
  void quit() override { ++quits; }
  void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
};

class RecordingActivity final : public platform::ActivityHost {
 public:
  std::vector<platform::IntentData> intents;
  bool fail = false;  // the bridge refuses to start anything
  platform::ShareDelivery delivers_to = platform::ShareDelivery::ShareSheet;
  void start_activity(const platform::IntentData& intent) override;
  platform::ShareDelivery delivery() const override { return delivers_to; }
};

class TestDevice final : public platform::Device {
 public:
  DeviceLanguage language_value = DeviceLanguage::English;
  std::string version = "1.1";
  int language_queries = 0;
  // When set, answers the language query instead of language_value (argument: 0-based query).
  std::function<DeviceLanguage(int)> answer;

  DeviceLanguage language() override;
  std::string installed_version() override { return version; }
};

class App {
 public:
  App();
  ~App();

  // Services; tests may change them before or after launch.
  TestDevice device;
  RecordingLog log;
  RecordingAudio audio;
  frontends::IcuCaseFolding folding;
  RecordingOs os;
  RecordingActivity activity;
  FakeHttp fake_http;
  platform::HttpClient* http = &fake_http;
  engine::SeededRandom random{1};
  const platform::TextCoverage* coverage = nullptr;  // null: every text can be shown
  scenes::AppConfig config;
  std::vector<std::string> loads;  // every scene loaded, in order

  // Settings in a file instead of memory; the file is read again at every launch.
  void use_settings_file(std::string path);
  platform::SettingsStore& settings() { return *settings_; }
  // The memory store's values (empty with a file store).
  const std::map<std::string, int, std::less<>>& stored_values() const;

  // A scene of the test's own, registered next to the six scenes.
  void add_scene(std::string name, std::function<void(engine::Engine&)> build);

  // A new engine, as a new process: process-wide state forgotten, scenes registered, `scene` loaded.
  void launch(std::string_view scene = scenes::kLaunchScene);
  void restart(std::string_view scene = scenes::kLaunchScene) { launch(scene); }
  engine::Engine& engine() { return *engine_; }

  void frame(float dt = 1.0f / 60);
  void frames(int count, float dt = 1.0f / 60);
  // One frame with a press of the shown object of that name; a test failure when there is none.
  bool tap(std::string_view name);
  // One frame with a press at a point of the reference space.
  void touch(float x, float y);
  void back();

  std::string scene() const { return engine_->current_name(); }
  engine::GameObject* find(std::string_view name);
  bool shown(std::string_view name);
  std::string text(std::string_view name);
  platform::Object* music() { return engine_->find_with_tag("Musica"); }
  bool music_playing();

 private:
  std::unique_ptr<platform::SettingsStore> settings_;
  std::string settings_path_;
  std::vector<std::pair<std::string, std::function<void(engine::Engine&)>>> extra_scenes_;
  engine::FrameInput input_;
  std::unique_ptr<engine::Engine> engine_;  // last, so it goes first
};

}  // namespace vantrel::testing
