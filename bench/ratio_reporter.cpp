#include "ratio_reporter.h"

#include <cstdio>
#include <iostream>

namespace vantrel::bench {
namespace {

std::string number(double value) {
  char buffer[64];
  if (value >= 100) std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else if (value >= 10) std::snprintf(buffer, sizeof buffer, "%.1f", value);
  else std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// A time in the unit that keeps it between 1 and 1000.
std::string duration(double ns) {
  if (ns >= 1e9) return number(ns / 1e9) + " s";
  if (ns >= 1e6) return number(ns / 1e6) + " ms";
  if (ns >= 1e3) return number(ns / 1e3) + " us";
  return number(ns) + " ns";
}

}  // namespace

std::map<std::string, std::vector<std::string>>& baselines() {
  static std::map<std::string, std::vector<std::string>> table;
  return table;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions, the median stands for the benchmark; without, its one run.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
    // The registered name, without the suffixes the library adds ("/real_time").
    const std::string name = run.run_name.function_name;
    if (!median && measured_.count(name) && measured_[name].from_median) continue;
    Measured m;
    m.nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    m.from_median = median;
    for (const auto& [key, counter] : run.counters) m.counters[key] = counter.value;
    if (!measured_.count(name)) order_.push_back(name);
    measured_[name] = m;
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\n| benchmark | time | baseline | baseline time | ratio |\n|---|---|---|---|---|\n";
  for (const std::string& name : order_) {
    const auto against = baselines().find(name);
    if (against == baselines().end()) continue;
    for (const std::string& baseline : against->second) {
      const auto base = measured_.find(baseline);
      if (base == measured_.end() || base->second.nanoseconds <= 0) continue;
      const double ns = measured_[name].nanoseconds;
      out << "| " << name << " | " << duration(ns) << " | " << baseline << " | " << duration(base->second.nanoseconds)
          << " | " << number(ns / base->second.nanoseconds) << " |\n";
    }
  }
  out << "\n| benchmark | counters |\n|---|---|\n";
  for (const std::string& name : order_) {
    const Measured& m = measured_[name];
    if (m.counters.empty()) continue;
    out << "| " << name << " |";
    for (const auto& [key, value] : m.counters) out << " " << key << " " << number(value);
    out << " |\n";
  }
  out.flush();
}

}  // namespace vantrel::bench
