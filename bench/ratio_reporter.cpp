/*
 * Collects the counters of each successful run under its benchmark's name while the library
 * reports, then prints two Markdown tables once all runs are over. The rows follow the registry
 * that register_paired() fills, so both sides must use the same name. Benchmarks without results
 * get no row.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace vantrel::bench {
namespace {

// 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23"; below 1, %g drops trailing zeros,
// so 0.5 stays "0.5".
std::string number(double value) {
  char buffer[64];
  // Three significant digits.
  if (value >= 100) std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else if (value >= 10) std::snprintf(buffer, sizeof buffer, "%.1f", value);
  else if (value >= 1) std::snprintf(buffer, sizeof buffer, "%.2f", value);
  else std::snprintf(buffer, sizeof buffer, "%.3g", value);
  return buffer;
}

// A time in the unit that keeps it between 1 and 1000.
std::string duration(double ns) {
  if (ns >= 1e9) return number(ns / 1e9) + " s";
  if (ns >= 1e6) return number(ns / 1e6) + " ms";
  if (ns >= 1e3) return number(ns / 1e3) + " us";
  return number(ns) + " ns";
}

// Takes a copy, so sorting leaves the caller's order alone; an even count gives the mean of the
// middle two.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::vector<PairedBenchmark>& paired_benchmarks() {
  static std::vector<PairedBenchmark> all;
  return all;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates such as the mean are left out, as they would count as further repetitions.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // The registered name, without the suffixes the library adds ("/manual_time").
    const std::string name = run.run_name.function_name;
    std::map<std::string, double> counters;
    for (const auto& [key, counter] : run.counters) counters[key] = counter.value;
    // The adjusted time is per iteration in the run's own unit: 2.5 ms / 1e3 * 1e9 = 2.5e6 ns. One
    // iteration is a pair of batches.
    counters["time_ns"] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    measured_[name].counters.push_back(std::move(counters));
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\n| benchmark | figure | figure is | best time | baseline | baseline's best | ratio of the bests | "
         "a repetition's: lowest - highest | spread | ratio in a pair (median) | a repetition's: lowest - highest | "
         "spread | repetitions |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const PairedBenchmark& paired : paired_benchmarks()) {
    std::vector<double> ratios, bests, subject, base;
    for (const auto& c : measured_[paired.name].counters) {
      // measure_pairs() sets "ratio" together with the three counters read below, so at() finds
      // them.
      if (!c.count("ratio")) continue;
      ratios.push_back(c.at("ratio"));
      bests.push_back(c.at("best_ratio"));
      subject.push_back(c.at("min_ns"));
      base.push_back(c.at("baseline_min_ns"));
    }
    if (ratios.empty()) continue;  // not run (filtered out) or failed
    // The minimum of many: each side's fastest batch over every repetition.
    const double best_subject = *std::min_element(subject.begin(), subject.end());
    const double best_base = *std::min_element(base.begin(), base.end());
    // The two minima may come from different runs: subject bests of 100 and 90 ns against
    // baselines of 50 and 60 ns give 90 / 50 = 1.8, while the runs' own ratios are 2.0 and 1.5.
    const double best_ratio = best_base > 0 ? best_subject / best_base : 0;
    // The medians are also the divisors of the spreads: ratios of 1.5 and 2.0 have the median 1.75
    // and a spread of 0.5 * 100 / 1.75, printed as 28.6%.
    const double mid = median(ratios), best_mid = median(bests);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    const auto [best_low, best_high] = std::minmax_element(bests.begin(), bests.end());
    const bool by_pairs = paired.figure == Figure::median_pair;
    out << "| " << paired.name << " | " << number(by_pairs ? mid : best_ratio) << " | "
        << (by_pairs ? "median pair" : "fastest batches") << " | " << duration(best_subject) << " | " << paired.baseline
        << " | " << duration(best_base) << " | " << number(best_ratio) << " | " << number(*best_low) << " - "
        << number(*best_high) << " | " << number(best_mid > 0 ? (*best_high - *best_low) * 100 / best_mid : 0) << "% | "
        << number(mid) << " | " << number(*low) << " - " << number(*high) << " | "
        << number(mid > 0 ? (*high - *low) * 100 / mid : 0) << "% | " << ratios.size() << " |\n";
  }
  out << "\n| benchmark | counters (medians over the repetitions) |\n|---|---|\n";
  for (const PairedBenchmark& paired : paired_benchmarks()) {
    // Turns the runs' maps into one list of values per counter; the map's order prints the
    // counters alphabetically.
    std::map<std::string, std::vector<double>> by_key;
    for (const auto& c : measured_[paired.name].counters) {
      for (const auto& [key, value] : c) by_key[key].push_back(value);
    }
    if (by_key.empty()) continue;
    out << "| " << paired.name << " |";
    for (const auto& [key, values] : by_key) out << " " << key << " " << number(median(values));
    out << " |\n";
  }
  out.flush();
}

}  // namespace vantrel::bench
