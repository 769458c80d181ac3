#pragma once

// A benchmark and its baseline measured in the same repetitions, interleaved: each iteration
// times a batch of the subject and then a batch of the baseline (each about kBatchSeconds long),
// so that both see the same state of a shared, noisy machine. The library's own time column is
// that of a pair of batches.
//
// Two things move a time here besides the work: where the memory of an engine or a list lies
// (two or three speeds, for as long as it lives), and spells of seconds in which the whole
// machine runs slower (a shared host). So a repetition builds its pairs kInstances at a time,
// kRounds times, and runs its batches on them by turns, each instance's batches with the heap
// shifted by a block of its own size; and it is split into kSlots runs of the library, which the
// shuffled order of main() spreads over the whole run with those of every other benchmark.
//
// Each run reports, as counters, the subject's and the baseline's time per unit in their fastest
// batch (`min_ns`, `baseline_min_ns`: a burst of other work slows a batch, never speeds one up)
// and their ratio (`best_ratio`), and the median over its pairs of the ratio within a pair
// (`ratio`: both halves of a pair saw the same load). The reporter (ratio_reporter.h) makes the
// figure of them and prints how they vary.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "ratio_reporter.h"

namespace vantrel::bench {

// Runs `count` units of work in a row (frames, games, builds).
using Runner = std::function<void(std::int64_t count)>;

struct Paired {
  Runner subject;
  Runner baseline;
};

inline constexpr double kBatchSeconds = 200e-6;
inline constexpr std::size_t kInstances = 4;
inline constexpr std::size_t kRounds = 4;
inline constexpr int kSlots = 3;

// Registers `name`, compared with `baseline` (a label for the reports). `setup` builds both runners,
// kInstances * kRounds times in each of a repetition's slots, outside the timing. A repetition
// takes `seconds` in all (its slots share them); the library's --benchmark_min_time does not
// change that.
benchmark::internal::Benchmark* register_paired(const std::string& name, const std::string& baseline,
                                                std::function<Paired()> setup, Figure figure = Figure::fastest_batches,
                                                double seconds = 0.5);

}  // namespace vantrel::bench
