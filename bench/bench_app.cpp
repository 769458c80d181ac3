/*
 * Builds engines on the quiet services and wraps them as runners that advance a requested number
 * of frames at 1/60 s without input. Each runner shares ownership of its engines, keeping them
 * alive while a copy of it exists.
 */
#include "bench_app.h"

#include <vector>

#include "alloc_counter.h"
#include "scenes/app.h"

namespace vantrel::bench {

// The engine is the last member, so the services passed here are built before it and destroyed
// after it.
QuietEngine::QuietEngine(bool with_scenes, bool network_answers)
    : engine(engine::DeviceServices{settings, random, log, device, os, os,
                                    network_answers ? static_cast<platform::HttpClient&>(answering) : no_network, audio,
                                    folding}) {
  device.set_version("1.1");
  scenes::reset_process_state();
  if (with_scenes) {
    scenes::register_scenes(engine, scenes::AppConfig{});
  } else {
    engine.register_scene("Empty", [](engine::Engine&) {});
  }
}

void QuietEngine::frames(int count, float dt) {
  const engine::FrameInput nothing;
  for (int i = 0; i < count; ++i) engine.frame(dt, nothing);
}

std::function<void(std::int64_t)> frame_runner(std::shared_ptr<QuietEngine> quiet) {
  return [quiet = std::move(quiet)](std::int64_t count) {
    const engine::FrameInput nothing;
    for (std::int64_t i = 0; i < count; ++i) quiet->engine.frame(1.0f / 60, nothing);
  };
}

std::function<void(std::int64_t)> empty_frame_runner() {
  constexpr std::size_t kEngines = 4;
  auto engines = std::make_shared<std::vector<std::unique_ptr<QuietEngine>>>();
  for (std::size_t i = 0; i < kEngines; ++i) {
    engines->push_back(std::make_unique<QuietEngine>(false));
    engines->back()->launch("Empty");
  }
  // Held by pointer so that copies of the runner share one position.
  auto turn = std::make_shared<std::size_t>(0);
  return [engines, turn](std::int64_t count) {
    const engine::FrameInput nothing;
    // One engine serves the whole batch; successive calls use engines 0, 1, 2, 3, then 0 again.
    QuietEngine& quiet = *(*engines)[(*turn)++ % engines->size()];
    for (std::int64_t i = 0; i < count; ++i) quiet.engine.frame(1.0f / 60, nothing);
  };
}

frontends::App game_app() {
  // The reset is handed over uncalled, whereas QuietEngine's constructor runs it itself.
  return {scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
          scenes::reset_process_state};
}

}  // namespace vantrel::bench
