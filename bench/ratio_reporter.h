#pragma once

// Ratios against baselines measured in the same repetitions (paired.h). After the run the
// reporter prints, besides the usual table, one line per paired benchmark, as a Markdown table:
// its figure (see Figure); the subject's and the baseline's best time per unit over all
// repetitions and their ratio (the minimum of many); how that ratio varies from one repetition to
// the next (lowest, highest, and their distance in percent of the median); the same for the
// median ratio within a pair; then the counters.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vantrel::bench {

// Which ratio is a benchmark's figure.
enum class Figure {
  // Each side's fastest batch over all repetitions: the figure of work whose time moves with where
  // its memory lies (each repetition measures several placements; the fastest lie well).
  fastest_batches,
  // The median over the repetitions of the median ratio within a pair of batches: the figure of
  // work whose time moves with the state of the whole machine for seconds at a time (starting a
  // process), which both halves of a pair share.
  median_pair,
};

struct PairedBenchmark {
  std::string name;
  std::string baseline;  // a label for the reports
  Figure figure;
};

// The paired benchmarks in the order they were registered, which is that of the tables.
std::vector<PairedBenchmark>& paired_benchmarks();

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Repetitions {
    std::vector<std::map<std::string, double>> counters;  // one entry per repetition
  };
  std::map<std::string, Repetitions> measured_;
};

}  // namespace vantrel::bench
