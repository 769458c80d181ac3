#pragma once

// The monkey: a seeded stream of random events sent to the real scenes through the headless
// driver, with the game's invariants checked after every event. It stops at the first violation
// and reports the seed, the events done, the invariant and the events that led to it.
//
//   vantrel::monkey::MonkeyOptions options;
//   options.seed = 7;
//   options.events = 100000;
//   const MonkeyResult result = run_monkey(options, real_app(), std::cout);

#include <cstdint>
#include <ostream>
#include <string>

#include "frontends/headless/driver.h"
#include "monkey/game_watch.h"

namespace vantrel::monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t events = 10000;
  // The settings file; empty: a new file in the temporary directory, removed at the end.
  std::string settings_path;
  std::string language = "en";
  std::size_t history = 30;  // events shown before a violation
  // Wall time one event may take before it counts as a hang, and after which a watchdog ends
  // the process (an event stuck in a loop never returns to be checked).
  double event_limit_seconds = 5;
  double watchdog_seconds = 60;
  bool closing_line = true;
};

struct MonkeyCounts {
  std::uint64_t frames = 0, taps = 0, touches = 0, slides = 0, backs = 0, languages = 0, restarts = 0, typed = 0;
  std::uint64_t pointer_downs = 0, pointer_ups = 0;  // the press and release commands
  std::uint64_t launches = 0, quits = 0, scene_changes = 0, presses = 0;
  std::uint64_t downloads = 0, probes = 0;
  std::uint64_t offline_choices = 0;  // presses of PlayOffline
  double game_seconds = 0;
  double wall_seconds = 0;
  double slowest_event_seconds = 0;
};

struct MonkeyResult {
  bool ok = true;
  std::uint64_t events_done = 0;
  std::string violation;  // the first violated invariant
  MonkeyCounts counts;
  GameCounts games;
};

// The application of vantrel-headless: the six scenes, launched at "Main".
frontends::App real_app();

MonkeyResult run_monkey(const MonkeyOptions& options, const frontends::App& app, std::ostream& out);

// The closing line: the seed, the events and what they did.
std::string closing_line(const MonkeyOptions& options, const MonkeyResult& result);

}  // namespace vantrel::monkey
