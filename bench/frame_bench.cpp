// The cost of one frame of every scene: the scene's frame steps alone (every shown component's
// step, in the engine's order), and the whole frame, each against an empty scene's whole frame
// measured in the same repetitions. "Main" is the home screen with every request failing, so the
// no-connection overlay covers it; "Main_answered" is the home screen as players see it, the
// version check answered and the overlay gone.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "benchmarks.h"
#include "paired.h"

namespace vantrel::bench {

namespace {

constexpr std::array<const char*, 7> kScenes = {"Main",    "Play",       "Word",    "Information",
                                                "Credits", "Update_App", "Language"};
constexpr const char* kBaseline = "empty scene's frame";

// Three seconds in, past every entry delay and transition.
std::shared_ptr<QuietEngine> settled(const std::string& scene, bool network_answers = false) {
  auto quiet = std::make_shared<QuietEngine>(true, network_answers);
  quiet->launch(scene);
  quiet->frames(180);
  return quiet;
}

Paired frame_steps(const std::string& scene) {
  auto quiet = settled(scene);
  auto steps = std::make_shared<std::vector<platform::Component*>>();
  quiet->engine.for_each_object([&](engine::GameObject& o) {
    if (!o.shown()) return;
    for (auto& slot : o.components()) steps->push_back(slot.component.get());
  });
  return {[quiet, steps](std::int64_t count) {
            for (std::int64_t i = 0; i < count; ++i) {
              for (platform::Component* c : *steps) c->update(1.0f / 60);
            }
          },
          empty_frame_runner()};
}

}  // namespace

void register_frame_benchmarks() {
  for (const std::string scene : kScenes) {
    register_paired("frame_steps/" + scene, kBaseline, [scene] { return frame_steps(scene); });
  }
  for (const std::string scene : kScenes) {
    register_paired("frames/" + scene, kBaseline, [scene] {
      return Paired{frame_runner(settled(scene)), empty_frame_runner()};
    });
  }
  register_paired("frames/Main_answered", kBaseline, [] {
    auto quiet = settled("Main", true);
    return Paired{frame_runner(quiet), empty_frame_runner()};
  });
}

}  // namespace vantrel::bench
