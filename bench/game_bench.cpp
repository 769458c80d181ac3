// A whole headless game of twenty players through the driver, from the launch to the end of the
// last card, against the same number of frames of an empty scene; and the frame rate of the
// engine with everything on the game screen shown, against an empty scene's.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench_app.h"
#include "benchmarks.h"
#include "ratio_reporter.h"

namespace vantrel::bench {
namespace {

// Twenty players, each flipping the card, reading it and passing the phone on, at 60 frames a
// second; the last advance ends the game.
const std::string& twenty_player_game() {
  static const std::string script = [] {
    std::string s = "tap NextScene_Play\nslide OnValueChanged 20\ntap NextScene_word\nwait 1.9\n";
    for (int player = 0; player < 20; ++player) s += "tap button_flip_card\nwait 0.6\ntap button_left_card\nwait 4.6\n";
    return s;
  }();
  return script;
}

// Plays one game; the number of frames it took, or 0 when it did not end as a game should.
std::uint64_t play_game(std::uint64_t seed, double* game_seconds = nullptr) {
  Discard sink;
  std::ostream out(&sink);
  frontends::NoNetwork http;
  headless::DriverOptions options;
  options.seed = seed;
  options.version = "1.1";
  headless::Driver driver(options, game_app(), http, out, out);
  std::istringstream script(twenty_player_game());
  if (driver.run(script) != 0) return 0;
  engine::GameObject* replay = driver.engine().find_by_name("replay");
  if (!replay || !replay->shown()) return 0;
  if (game_seconds) *game_seconds = driver.engine().time();
  return driver.engine().frame_count();
}

std::uint64_t frames_of_a_game() {
  static const std::uint64_t frames = play_game(1);
  return frames;
}

void whole_game(benchmark::State& state) {
  std::uint64_t frames = 0, seed = 1;
  double game_seconds = 0;
  for (auto _ : state) {
    double seconds = 0;
    const std::uint64_t n = play_game(seed++, &seconds);
    if (n == 0) {
      state.SkipWithError("the game of twenty players did not reach its end");
      break;
    }
    frames += n;
    game_seconds += seconds;
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void empty_frames_of_a_game(benchmark::State& state) {
  const auto frames = static_cast<int>(frames_of_a_game());
  if (frames == 0) return state.SkipWithError("the game of twenty players did not reach its end");
  QuietEngine quiet(false);
  quiet.launch("Empty");
  for (auto _ : state) quiet.frames(frames);
  state.counters["frames"] = frames;
}

void word_all_active(benchmark::State& state) {
  QuietEngine quiet;
  quiet.launch("Word");
  quiet.frames(150);
  quiet.engine.for_each_object([](engine::GameObject& o) {
    o.set_active(true);
    if (engine::AnimationWidget* a = o.animation_widget()) a->set_enabled(true);
  });
  quiet.frames(10);
  measure_frames(state, quiet);
}

void empty_scene(benchmark::State& state) {
  QuietEngine quiet(false);
  quiet.launch("Empty");
  measure_frames(state, quiet);
}

}  // namespace

void register_game_benchmarks() {
  register_compared("frames/empty_scene", {}, empty_scene);
  register_compared("game/empty_frames_of_a_game", {}, empty_frames_of_a_game)->Unit(benchmark::kMillisecond);
  register_compared("game/whole_game_20_players", {"game/empty_frames_of_a_game"}, whole_game)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  register_compared("frames/Word_all_active", {"frames/empty_scene"}, word_all_active);
}

}  // namespace vantrel::bench
