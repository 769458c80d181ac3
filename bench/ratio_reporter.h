#pragma once

// Ratios against baselines measured in the same run. A benchmark names its baseline when it is
// registered; after the run the reporter prints, besides the usual table, one line per
// benchmark with its time, the baseline's time and the ratio of the two, as a Markdown table.
// With --benchmark_repetitions the medians are compared.

#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

namespace vantrel::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Measured {
    double nanoseconds = 0;
    bool from_median = false;
    std::map<std::string, double> counters;
  };
  std::vector<std::string> order_;
  std::map<std::string, Measured> measured_;
};

// The baselines each benchmark is compared with, by name.
std::map<std::string, std::vector<std::string>>& baselines();

// Registers a benchmark whose ratio against each of `against` (other benchmarks' names) is
// reported; a baseline itself is registered against nothing.
template <typename Fn>
benchmark::internal::Benchmark* register_compared(const std::string& name, std::vector<std::string> against, Fn&& fn) {
  baselines()[name] = std::move(against);
  return benchmark::RegisterBenchmark(name.c_str(), std::forward<Fn>(fn));
}

}  // namespace vantrel::bench
