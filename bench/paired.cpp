#include "paired.h"

#include <algorithm>
#include <chrono>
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
      return std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(count) * kBatchSeconds / std::max(took, 1e-9)));
    }
    count *= 4;
  }
}

void measure_pairs(benchmark::State& state, const std::function<Paired()>& setup) {
  const Paired paired = setup();
  const std::int64_t subject_units = batch_units(paired.subject);
  const std::int64_t baseline_units = batch_units(paired.baseline);
  double best_subject = std::numeric_limits<double>::infinity();
  double best_baseline = std::numeric_limits<double>::infinity();
  Allocations subject_allocations;
  std::int64_t units = 0;
  std::vector<double> ratios;  // of each pair's two batches, which ran side by side
  // A few pairs first, untimed: caches, the allocator and the clock's frequency settle.
  for (int i = 0; i < 4; ++i) {
    paired.subject(subject_units);
    paired.baseline(baseline_units);
  }
  for (auto _ : state) {
    const AllocationMeter meter;
    const double subject = seconds_of(paired.subject, subject_units);
    subject_allocations.count += meter.taken().count;
    subject_allocations.bytes += meter.taken().bytes;
    units += subject_units;
    const double baseline = seconds_of(paired.baseline, baseline_units);
    state.SetIterationTime(subject + baseline);  // one iteration is one pair of batches
    best_subject = std::min(best_subject, subject / static_cast<double>(subject_units));
    best_baseline = std::min(best_baseline, baseline / static_cast<double>(baseline_units));
    ratios.push_back((subject / static_cast<double>(subject_units)) / (baseline / static_cast<double>(baseline_units)));
  }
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
                                                std::function<Paired()> setup) {
  paired_baselines()[name] = baseline;
  return benchmark::RegisterBenchmark(name.c_str(), [setup](benchmark::State& state) { run_paired(state, setup); })
      ->UseManualTime();
}

}  // namespace vantrel::bench
