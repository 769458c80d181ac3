#pragma once

// An engine with recording device services, and a small component that writes every step it runs
// into a journal, so that tests can see what ran and in which order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "support/fake_http.h"
#include "support/recording_audio.h"
#include "support/recording_log.h"

namespace vantrel::engine_test {

using testing::FakeHttp;
using testing::RecordingAudio;
using testing::RecordingLog;

inline constexpr float kFrame = 1.0f / 60;

struct Journal {
  std::vector<std::string> entries;
  void add(std::string entry) { entries.push_back(std::move(entry)); }
  // The entries that start with the prefix, in order.
  std::vector<std::string> with_prefix(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
  }
  void clear() { entries.clear(); }
};

class FixedDevice final : public platform::Device {
 public:
  platform::DeviceLanguage language() override { return platform::DeviceLanguage::English; }
  std::string installed_version() override { return "1.0"; }
};

class RecordingOs final : public platform::Os {
 public:
  std::vector<std::string> opened;
  bool quit_called = false;
  void open_url(std::string_view url) override { opened.emplace_back(url); }
  void quit() override { quit_called = true; }
};

class RecordingActivity final : public platform::ActivityHost {
 public:
  std::vector<platform::IntentData> started;
  void start_activity(const platform::IntentData& intent) override { started.push_back(intent); }
};

// A background request that the test completes by hand.
using FakeRequest = platform::CompletableRequest;

// Journals "awake L", "start L", "update L <dt>", "contact L <other>" and "gone L" (when it is
// destroyed); each step can run an extra action given by the test.
class Recorder final : public platform::Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {
    bind_operation("Ping", [this] { journal_.add("ping " + label_); });
  }
  ~Recorder() override { journal_.add("gone " + label_); }

  void awake() override {
    journal_.add("awake " + label_);
    if (on_awake) on_awake(*this);
  }
  void start() override {
    journal_.add("start " + label_);
    if (on_start) on_start(*this);
  }
  void update(float dt) override {
    if (journal_updates) journal_.add("update " + label_ + " " + platform::format_number(dt));
    ++updates;
    if (on_update) on_update(*this);
  }
  void on_contact(platform::Object& other) override { journal_.add("contact " + label_ + " " + other.name()); }

  platform::Object& owner() { return object(); }
  platform::Services& reach() { return services(); }

  std::function<void(Recorder&)> on_awake, on_start, on_update;
  bool journal_updates = true;
  int updates = 0;
  int state = 0;  // anything a test wants to mark on this instance

 private:
  Journal& journal_;
  std::string label_;
};

// An engine on recording services. Usable alone where one test needs several fresh engines.
struct EngineBench {
  // Declared before the engine: components still write into it while the engine is destroyed.
  Journal journal;
  engine::MemorySettings settings;
  engine::SeededRandom random{7};
  RecordingLog log;
  FixedDevice device;
  RecordingOs os;
  RecordingActivity activity;
  FakeHttp http{"offline"};
  RecordingAudio audio;
  frontends::IcuCaseFolding folding;
  engine::Engine engine{engine::DeviceServices{settings, random, log, device, os, activity, http, audio, folding}};

  void frame(float dt = kFrame, const engine::FrameInput& input = {}) { engine.frame(dt, input); }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.frame(dt, {});
  }
  // A root object of the scene being built, with a recorder labelled after it.
  Recorder& recorded(const std::string& name, engine::Rect rect = {0, 0, 100, 100}) {
    engine::GameObject& object = engine.create(name, rect);
    return object.add<Recorder>(journal, name);
  }
  engine::GameObject& object(std::string_view name) {
    engine::GameObject* found = engine.find_by_name(name);
    if (!found) throw std::runtime_error("no object named " + std::string(name));
    return *found;
  }
};

class EngineTest : public ::testing::Test, public EngineBench {};

}  // namespace vantrel::engine_test
