#include "paired.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <limits>
#include <vector>

#include "alloc_counter.h"
#include "ratio_reporter.h"

namespace vantrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_of(const Runner& run, std::int64_t count) {
  const auto start = Clock::now();
  run(count);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Units that take about a batch's time, from a first short measurement.
std::int64_t batch_units(const Runner& run) {
  std::int64_t count = 1;
  for (;;) {
    const double took = seconds_of(run, count);
    if (took >= kBatchSeconds / 4 || count >= (std::int64_t{1} << 30)) {
      return std::max<std::int64_t>(
          1, static_cast<std::int64_t>(static_cast<double>(count) * kBatchSeconds / std::max(took, 1e-9)));
    }
    count *= 4;
  }
}

// One instance of the pair, built by the setup, and the address it shifts its batches by.
struct Instance {
  Paired paired;
  std::size_t spacer_bytes;
};

// Runs a batch with a block of `spacer_bytes` held from the allocator meanwhile (std::malloc: not
// counted as the subject's), so that what the batch itself allocates lies elsewhere for each
// instance.
double spaced_seconds(const Runner& run, std::int64_t count, std::size_t spacer_bytes) {
  void* spacer = std::malloc(spacer_bytes);
  const double took = seconds_of(run, count);
  std::free(spacer);
  return took;
}

void measure_pairs(benchmark::State& state, const std::function<Paired()>& setup) {
  // Where the memory of an engine, a list or a copy lies can move its time between two or three
  // speeds, and stays so for as long as it lives. Each run therefore measures several placements:
  // it builds kInstances pairs anew kRounds times (a round per quarter of its pairs) and runs its
  // pairs of batches by turns on them, so that its fastest batches come from placements that lie
  // well, on both sides.
  std::vector<Instance> instances;  // all kept to the end, so that a new round lies elsewhere
  std::size_t built = 0;
  auto build_round = [&] {
    for (std::size_t i = 0; i < kInstances; ++i, ++built) {
      instances.push_back({setup(), 64 + 1088 * (built % 61)});
    }
  };
  build_round();
  const std::int64_t subject_units = batch_units(instances.front().paired.subject);
  const std::int64_t baseline_units = batch_units(instances.front().paired.baseline);
  const std::int64_t pairs_per_round =
      std::max<std::int64_t>(1, state.max_iterations / static_cast<std::int64_t>(kRounds));
  double best_subject = std::numeric_limits<double>::infinity();
  double best_baseline = std::numeric_limits<double>::infinity();
  Allocations subject_allocations;
  std::int64_t units = 0;
  std::int64_t pair = 0;
  std::vector<double> ratios;  // of each pair's two batches, which ran side by side
  // A few pairs first on each instance, untimed: caches, the allocator and the clock settle.
  auto warm_round = [&] {
    for (std::size_t i = instances.size() - kInstances; i < instances.size(); ++i) {
      for (int k = 0; k < 2; ++k) {
        instances[i].paired.subject(subject_units);
        instances[i].paired.baseline(baseline_units);
      }
    }
  };
  warm_round();
  for (auto _ : state) {
    if (pair > 0 && pair % pairs_per_round == 0 && built < kInstances * kRounds) {
      state.PauseTiming();
      build_round();
      warm_round();
      state.ResumeTiming();
    }
    const Instance& instance = instances[instances.size() - kInstances + static_cast<std::size_t>(pair % kInstances)];
    ++pair;
    const AllocationMeter meter;
    const double subject = spaced_seconds(instance.paired.subject, subject_units, instance.spacer_bytes);
    subject_allocations.count += meter.taken().count;
    subject_allocations.bytes += meter.taken().bytes;
    units += subject_units;
    const double baseline = spaced_seconds(instance.paired.baseline, baseline_units, instance.spacer_bytes);
    state.SetIterationTime(subject + baseline);  // one iteration is one pair of batches
    best_subject = std::min(best_subject, subject / static_cast<double>(subject_units));
    best_baseline = std::min(best_baseline, baseline / static_cast<double>(baseline_units));
    ratios.push_back((subject / static_cast<double>(subject_units)) / (baseline / static_cast<double>(baseline_units)));
  }
  state.counters["placements"] = static_cast<double>(built);
  state.counters["min_ns"] = best_subject * 1e9;
  state.counters["baseline_min_ns"] = best_baseline * 1e9;
  // The median pair: a burst of other work slows one pair, not the middle of them.
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.counters["best_ratio"] = best_subject / best_baseline;
  const double per_unit = 1.0 / static_cast<double>(std::max<std::int64_t>(units, 1));
  state.counters["allocs"] = static_cast<double>(subject_allocations.count) * per_unit;
  state.counters["bytes"] = static_cast<double>(subject_allocations.bytes) * per_unit;
}

// A setup or a run that finds the work broken ends the benchmark with its reason.
void run_paired(benchmark::State& state, const std::function<Paired()>& setup) {
  try {
    measure_pairs(state, setup);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace

benchmark::internal::Benchmark* register_paired(const std::string& name, const std::string& baseline,
                                                std::function<Paired()> setup, Figure figure, double seconds) {
  paired_benchmarks().push_back({name, baseline, figure});
  // Each repetition is kSlots runs of the library (its argument numbers them), which the shuffled
  // order spreads over the whole run, and the reporter counts as repetitions of one benchmark.
  return benchmark::RegisterBenchmark(name.c_str(),
                                      [setup = std::move(setup)](benchmark::State& state) { run_paired(state, setup); })
      ->UseManualTime()
      ->DenseRange(0, kSlots - 1)
      ->MinTime(seconds / kSlots);
}

}  // namespace vantrel::bench
