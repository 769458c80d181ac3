// vantrel-bench: the engine's and the game's benchmarks, each compared with a baseline measured in
// the same run. Takes the usual Google Benchmark options (--benchmark_filter=REGEX, ...).

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "benchmarks.h"
#include "ratio_reporter.h"

int main(int argc, char** argv) {
  // The repetitions of all the benchmarks run in a shuffled order, unless the command line says
  // otherwise: a slow spell of the machine (seconds long, on a shared host) then falls on a few
  // repetitions of several benchmarks instead of on every repetition of one.
  std::vector<char*> args(argv, argv + argc);
  bool interleaving_given = false;
  for (int i = 1; i < argc; ++i) {
    interleaving_given =
        interleaving_given || std::string_view(argv[i]).starts_with("--benchmark_enable_random_interleaving");
  }
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  if (!interleaving_given) args.insert(args.begin() + 1, interleave);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  vantrel::bench::register_word_list_benchmarks();
  vantrel::bench::register_game_benchmarks();
  vantrel::bench::register_own_words_benchmarks();
  vantrel::bench::register_frame_benchmarks();
  vantrel::bench::register_cold_start_benchmarks();
  vantrel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
