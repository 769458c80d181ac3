#pragma once

// The program in a real window, for the tests that start it: a virtual X display (Xvfb) of the
// test's own, SDL's dummy audio device and a local server for the version check and the probe.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/local_http_server.h"

namespace vantrel::desktop::testing {

namespace fs = std::filesystem;

bool on_path(const std::string& program);

// Starts a program with more environment variables, its output and errors to files; -1 if it
// cannot be started.
pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra_env,
            const std::string& output, const std::string& errors);

// The whole of a file, or its last `bytes`.
std::string read_file(const fs::path& file);
std::string tail_of(const fs::path& file, std::size_t bytes = 2000);

// An X display of its own for the test, on the first free one of :90 to :99. Tests run in
// parallel: a display counts as this test's only once its lock names this test's server, and
// it is up once a client can connect to it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& screen);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& name() const { return name_; }
  bool up() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Outcome {
  int status = -1;
  std::string out, err;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program with a script, unless it is empty, the extra arguments and environment.
  pid_t start(const std::string& script, std::vector<std::string> extra, std::map<std::string, std::string> env = {});
  // Starts it and waits for its end (at most 120 s, then it is killed and the outcome says so).
  Outcome run(const std::string& script, std::vector<std::string> extra, std::map<std::string, std::string> env = {});
  // Waits until the program's output (or errors) holds `text`; false when it ended or the time ran out.
  bool wait_for(pid_t pid, const std::string& text, bool in_errors,
                std::chrono::seconds limit = std::chrono::seconds(60));
  // Waits until the program's window thread sleeps: its context switches stay the same for
  // `quiet`. False when it ended or the time ran out.
  bool wait_until_still(pid_t pid, std::chrono::milliseconds quiet,
                        std::chrono::seconds limit = std::chrono::seconds(60));
  // Sends SIGTERM and waits for the end (SIGKILL after 10 s); the exit status, or -1.
  int stop(pid_t pid);

  std::string screen_ = "1080x1920x24";
  std::unique_ptr<VirtualDisplay> display_;
  fs::path dir_;
  vantrel::testing::LocalHttpServer server_;
};

}  // namespace vantrel::desktop::testing
