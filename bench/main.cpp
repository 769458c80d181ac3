// vantrel-bench: the engine's and the game's benchmarks, each compared with a baseline measured in
// the same run. Takes the usual Google Benchmark options (--benchmark_filter=REGEX, ...).

#include <benchmark/benchmark.h>

#include "benchmarks.h"
#include "ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  vantrel::bench::register_word_list_benchmarks();
  vantrel::bench::register_game_benchmarks();
  vantrel::bench::register_frame_benchmarks();
  vantrel::bench::register_cold_start_benchmarks();
  vantrel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
