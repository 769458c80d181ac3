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
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "scenes/app.h"
#include "support/recording_audio.h"

namespace vantrel::testing {

using platform::DeviceLanguage;

struct LogLine {
  bool error = false;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

class RecordingLog final : public platform::DebugLog {
 public:
  std::vector<LogLine> lines;
  void log(std::string_view line) override { lines.push_back({false, std::string(line)}); }
  void error(std::string_view line) override { lines.push_back({true, std::string(line)}); }
  // Ordinary lines that are exactly `text`, or that start with `prefix`.
  int count(std::string_view text) const;
  int count_prefix(std::string_view prefix) const;
  int errors() const;
};

class RecordingOs final : public platform::Os {
 public:
  std::vector<std::string> opened;
  int quits = 0;
  void open_url(std::string_view url) override { opened.emplace_back(url); }
  void quit() override { ++quits; }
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

// An HTTP client whose answers the test sets. Probe requests complete at once with probe_error,
// or, while hold_probes is set, when the test completes them.
class FakeHttp final : public platform::HttpClient {
 public:
  platform::HttpResult download{true, "1.1\n", {}};
  std::string probe_error;
  bool hold_probes = false;
  std::vector<std::string> downloads;  // addresses of blocking downloads
  std::vector<std::string> probes;     // addresses of background requests
  std::vector<std::string> order;      // "get_text URL" and "get_async URL", as called

  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  // Completes the held request of that index (in the order they were sent).
  void complete(std::size_t index, std::string error);

 private:
  std::vector<std::shared_ptr<platform::CompletableRequest>> held_;
};

class App {
 public:
  App();
  ~App();

  // Services; tests may change them before or after launch.
  TestDevice device;
  RecordingLog log;
  RecordingAudio audio;
  RecordingOs os;
  RecordingActivity activity;
  FakeHttp fake_http;
  platform::HttpClient* http = &fake_http;
  engine::SeededRandom random{1};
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
