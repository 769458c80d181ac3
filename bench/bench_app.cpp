#include "bench_app.h"

#include "alloc_counter.h"
#include "scenes/app.h"

namespace vantrel::bench {

QuietEngine::QuietEngine(bool with_scenes)
    : engine(engine::DeviceServices{settings, random, log, device, os, os, http, audio}) {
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

void measure_frames(benchmark::State& state, QuietEngine& quiet) {
  const engine::FrameInput nothing;
  const AllocationMeter meter;
  for (auto _ : state) quiet.engine.frame(1.0f / 60, nothing);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(meter.taken().count), benchmark::Counter::kAvgIterations);
}

frontends::App game_app() {
  return {scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
          scenes::reset_process_state};
}

}  // namespace vantrel::bench
