// Cold start of vantrel-headless to its first frame (launch, the first scene with its version
// check against a closed local port, one frame, exit), against starting `true`, the floor of
// starting any process on this machine.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "paired.h"

extern char** environ;

namespace vantrel::bench {
namespace {

// Starts the program with standard input from `input` and output discarded; waits for its end.
bool run_program(const std::vector<std::string>& args, const std::string& input) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A script of one frame, read from standard input.
const std::string& one_frame_script() {
  static const std::string path = [] {
    const auto p = std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(p) << "frame\n";
    return p.string();
  }();
  return path;
}

// Starts the program `count` times; the first that does not start and end cleanly stops the run.
Runner starts(std::vector<std::string> args) {
  return [args = std::move(args)](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      if (!run_program(args, one_frame_script()))
        throw std::runtime_error("\"" + args.front() + "\" did not start and end cleanly");
    }
  };
}

}  // namespace

void register_cold_start_benchmarks() {
  register_paired(
      "cold_start/vantrel_headless_first_frame", "starting true",
      [] {
        return Paired{starts({VANTREL_HEADLESS_PATH, "--seed", "1", "--version-url", "http://127.0.0.1:1/version",
                              "--probe-url", "http://127.0.0.1:1/probe", "-"}),
                      starts({"true"})};
      },
      // A launch takes milliseconds and its time moves by a tenth from one to the
      // next, and more with the load of the machine: about 150 pairs of launches in
      // each repetition.
      Figure::median_pair, 2.0)
      ->Unit(benchmark::kMillisecond);
  // The script's path exists before the exit handler is registered, so it outlives the handler.
  one_frame_script();
  std::atexit([] { std::filesystem::remove(one_frame_script()); });
}

}  // namespace vantrel::bench
