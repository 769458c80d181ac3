// A whole headless game of twenty players through the driver, from the launch to the end of the
// last card, against the same number of frames of an empty scene; and the frame rate of the
// engine with everything on the game screen shown, against an empty scene's.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_app.h"
#include "benchmarks.h"
#include "paired.h"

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

// Whole games, a new seed each.
Runner games() {
  auto seed = std::make_shared<std::uint64_t>(1);
  return [seed](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) benchmark::DoNotOptimize(play_game((*seed)++));
  };
}

std::shared_ptr<QuietEngine> empty_engine() {
  auto quiet = std::make_shared<QuietEngine>(false);
  quiet->launch("Empty");
  return quiet;
}

// The same number of frames of an empty scene as a game takes, as one unit.
Runner empty_frames_of_a_game() {
  auto quiet = empty_engine();
  const auto frames = static_cast<int>(frames_of_a_game());
  return [quiet, frames](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) quiet->frames(frames);
  };
}

std::shared_ptr<QuietEngine> word_all_active() {
  auto quiet = std::make_shared<QuietEngine>();
  quiet->launch("Word");
  quiet->frames(150);
  quiet->engine.for_each_object([](engine::GameObject& o) {
    o.set_active(true);
    if (engine::AnimationWidget* a = o.animation_widget()) a->set_enabled(true);
  });
  quiet->frames(10);
  return quiet;
}

}  // namespace

void register_game_benchmarks() {
  register_paired("game/whole_game_20_players", "the same frames of an empty scene", [] {
    if (frames_of_a_game() == 0) throw std::runtime_error("the game of twenty players did not reach its end");
    return Paired{games(), empty_frames_of_a_game()};
  })->Unit(benchmark::kMillisecond);
  register_paired("frames/Word_all_active", "empty scene's frame", [] {
    return Paired{frame_runner(word_all_active()), empty_frame_runner()};
  });
}

}  // namespace vantrel::bench
