// The cost of one frame of every scene: the scene's frame steps alone (every shown component's
// step, in the engine's order), and the whole frame, against an empty scene's whole frame.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench_app.h"
#include "benchmarks.h"
#include "ratio_reporter.h"

namespace vantrel::bench {

namespace {

constexpr std::array<const char*, 6> kScenes = {"Main", "Play", "Word", "Information", "Credits", "Update_App"};

// Three seconds in, past every entry delay and transition.
void settle(QuietEngine& quiet, const std::string& scene) {
  quiet.launch(scene);
  quiet.frames(180);
}

void frame_steps(benchmark::State& state, const std::string& scene) {
  QuietEngine quiet;
  settle(quiet, scene);
  if (quiet.engine.current_name() != scene) return state.SkipWithError(("the scene is " + quiet.engine.current_name()).c_str());
  std::vector<platform::Component*> steps;
  quiet.engine.for_each_object([&](engine::GameObject& o) {
    if (!o.shown()) return;
    for (auto& slot : o.components()) steps.push_back(slot.component.get());
  });
  for (auto _ : state) {
    for (platform::Component* c : steps) c->update(1.0f / 60);
  }
  state.counters["steps"] = static_cast<double>(steps.size());
}

void whole_frame(benchmark::State& state, const std::string& scene) {
  QuietEngine quiet;
  settle(quiet, scene);
  if (quiet.engine.current_name() != scene) return state.SkipWithError(("the scene is " + quiet.engine.current_name()).c_str());
  measure_frames(state, quiet);
}

}  // namespace

void register_frame_benchmarks() {
  for (const std::string scene : kScenes) {
    register_compared("frame_steps/" + scene, {"frames/empty_scene"},
                      [scene](benchmark::State& state) { frame_steps(state, scene); });
  }
  for (const std::string scene : kScenes) {
    register_compared("frames/" + scene, {"frames/empty_scene"},
                      [scene](benchmark::State& state) { whole_frame(state, scene); });
  }
}

}  // namespace vantrel::bench
