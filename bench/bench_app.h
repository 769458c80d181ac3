#pragma once

// The real engine and scenes with device services that do nothing, so that what is measured is
// the game's own work: no printing, no network, no sound output.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "frontends/common/no_network.h"
#include "frontends/headless/driver.h"
#include "frontends/headless/recording_services.h"

namespace vantrel::bench {

class QuietLog final : public platform::DebugLog {
 public:
  void log(std::string_view) override {}
  void error(std::string_view) override {}
};

class QuietAudio final : public engine::AudioOut {
 public:
  void play(const void*, const std::string&, const std::string&, bool) override {}
  void stop(const void*, const std::string&) override {}
  void release(const void*) override {}
  void set_master_volume(float) override {}
};

class QuietOs final : public platform::Os, public platform::ActivityHost {
 public:
  void open_url(std::string_view) override {}
  void quit() override {}
  void start_activity(const platform::IntentData&) override {}
};

// A stream that drops everything, for the driver's event lines.
class Discard final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A network that answers at once: the published version is the installed one ("1.1") and the
// probe succeeds, so the home screen shows as players see it, without the no-connection overlay.
class AnsweringNetwork final : public platform::HttpClient {
 public:
  platform::HttpResult get_text(std::string_view) override { return {true, "1.1", {}}; }
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view) override {
    auto request = std::make_shared<platform::CompletableRequest>();
    request->complete();
    return request;
  }
};

struct QuietEngine {
  // with_scenes: the scenes of the game; otherwise one empty scene named "Empty". Without
  // `network_answers` every request fails (the home screen shows its no-connection overlay).
  explicit QuietEngine(bool with_scenes = true, bool network_answers = false);
  void launch(const std::string& scene) { engine.launch(scene); }
  void frames(int count, float dt = 1.0f / 60);

  engine::MemorySettings settings;
  engine::SeededRandom random{1};
  QuietLog log;
  frontends::FixedDevice device;
  QuietOs os;
  frontends::NoNetwork no_network;
  AnsweringNetwork answering;
  QuietAudio audio;
  frontends::IcuCaseFolding folding;
  engine::Engine engine;
};

// Runs frames of the engine, `count` at a time, for paired benchmarks.
std::function<void(std::int64_t)> frame_runner(std::shared_ptr<QuietEngine> quiet);
// Frames of an empty scene, the baseline of a frame: by turns on a few engines of their own. Where
// an engine's memory happens to lie moves its frame between two speeds (about 40 and 65 ns here);
// the fastest batch of the repetition then comes from one that lies well.
std::function<void(std::int64_t)> empty_frame_runner();

// The application as vantrel-headless runs it, for the driver.
frontends::App game_app();

}  // namespace vantrel::bench
