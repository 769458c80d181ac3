#pragma once

// Ratios against baselines measured in the same repetitions (paired.h). After the run the
// reporter prints, besides the usual table, one line per paired benchmark: the subject's and the
// baseline's best time per unit over all repetitions and their ratio (the minimum of many); how
// that ratio varies from one repetition to the next (lowest, highest, and their distance in
// percent of the median); the median ratio within a pair and its spread, as a Markdown table;
// then the counters.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vantrel::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Repetitions {
    std::vector<std::map<std::string, double>> counters;  // one entry per repetition
  };
  std::vector<std::string> order_;
  std::map<std::string, Repetitions> measured_;
};

// The baseline of each paired benchmark, by name.
std::map<std::string, std::string>& paired_baselines();

}  // namespace vantrel::bench
