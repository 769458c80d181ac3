#pragma once

// A benchmark and its baseline measured in the same repetitions, interleaved: each iteration
// times a batch of the subject and then a batch of the baseline (each about kBatchSeconds long),
// so that both see the same state of a shared, noisy machine. The library's own time column is
// that of a pair of batches; a repetition reports, as counters, the subject's and the baseline's
// time per unit in their fastest batch (`min_ns`, `baseline_min_ns`: a passing burst of other
// work cannot slow those) and their ratio (`best_ratio`), and the median over the repetition's
// pairs of the ratio within a pair (`ratio`: both halves of a pair saw the same load). The
// reporter's figure is the ratio of the fastest batches over all repetitions. The reporter prints
// the ratio's median over the repetitions and its spread.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel::bench {

// Runs `count` units of work in a row (frames, games, builds).
using Runner = std::function<void(std::int64_t count)>;

struct Paired {
  Runner subject;
  Runner baseline;
};

inline constexpr double kBatchSeconds = 200e-6;

// Registers `name`, compared with `baseline` (a label for the reports). `setup` builds both runners
// once per repetition, outside the timing.
benchmark::internal::Benchmark* register_paired(const std::string& name, const std::string& baseline,
                                                std::function<Paired()> setup);

}  // namespace vantrel::bench
