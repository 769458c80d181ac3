// The settings file survives its writer being killed at any moment: a child process writes a
// counter through FileSettings in a loop (in the call, or on the store's writing thread and
// flushed) and is killed with SIGKILL at a random moment, over and over. After every kill the file
// holds the value before or after the write in progress, whole, with every other key intact.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "engine/settings.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 250;
constexpr int kOtherKeys = 60;  // so that the file spans more than one small write

std::string other_key(int i) { return "key_" + std::to_string(i); }
int other_value(int i) { return i * 7919 - 100000; }

// What the child tells the parent around each write: the value, negative before the write and
// positive once it has returned.
struct Progress {
  int begun = -1;
  int done = -1;
};

[[noreturn]] void write_forever(const std::string& path, FileSettings::Writes writes, int pipe_fd) {
  FileSettings settings(path, nullptr, writes);
  for (int value = settings.get_int("counter") + 1;; ++value) {
    const int begin = -value;
    if (::write(pipe_fd, &begin, sizeof begin) != sizeof begin) std::_Exit(1);
    if (!settings.set_int("counter", value) || !settings.flush()) std::_Exit(1);
    if (::write(pipe_fd, &value, sizeof value) != sizeof value) std::_Exit(1);
  }
}

// Reads one message; false at the end of the pipe.
bool read_message(int pipe_fd, Progress& p) {
  int message = 0;
  if (::read(pipe_fd, &message, sizeof message) != sizeof message) return false;
  if (message < 0) p.begun = -message;
  else p.done = message;
  return true;
}

// Waits, at most two seconds, until the child has begun its first write.
bool wait_for_first_write(int pipe_fd, Progress& p) {
  pollfd watched{pipe_fd, POLLIN, 0};
  return ::poll(&watched, 1, 2000) == 1 && read_message(pipe_fd, p);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsKill : public ::testing::TestWithParam<FileSettings::Writes> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vantrel-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    path = dir / "settings";
    FileSettings settings(path.string(), nullptr);
    for (int i = 0; i < kOtherKeys; ++i) ASSERT_TRUE(settings.set_int(other_key(i), other_value(i)));
    ASSERT_TRUE(settings.set_int("counter", 0));
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  fs::path path;
};

TEST_P(SettingsKill, EveryKillLeavesTheOldOrTheNewValueWhole) {
  std::mt19937 random(20240611);
  int last_value = 0;  // the counter the file held after the previous kill
  int kills_mid_write = 0, kills_between_writes = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      write_forever(path.string(), GetParam(), fds[1]);
    }
    ::close(fds[1]);
    // Every fifth writer dies at once, while it starts and reads the file; the others at a random
    // moment of their first few writes, however slowly a loaded machine started them.
    Progress progress;
    if (round % 5 != 0) {
      ASSERT_TRUE(wait_for_first_write(fds[0], progress)) << "round " << round << ": the writer never wrote";
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round << " (status " << status << ")";
    while (read_message(fds[0], progress)) {
    }
    ::close(fds[0]);

    const std::string text = read_file(path);
    ASSERT_FALSE(text.empty()) << "round " << round << ": the file is empty";
    std::string problem;
    const auto values = FileSettings::parse(text, problem);
    ASSERT_EQ(problem, "") << "round " << round << ": a torn file:\n" << text;
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kOtherKeys + 1)) << "round " << round << ":\n" << text;
    for (int i = 0; i < kOtherKeys; ++i) ASSERT_EQ(values.at(other_key(i)), other_value(i)) << "round " << round;

    const int counter = values.at("counter");
    if (progress.begun < 0) {
      ASSERT_EQ(counter, last_value) << "round " << round << ": killed before its first write";
    } else if (progress.begun == progress.done) {
      ++kills_between_writes;
      ASSERT_EQ(counter, progress.done) << "round " << round;
    } else {
      ++kills_mid_write;
      ASSERT_EQ(progress.begun, progress.done < 0 ? last_value + 1 : progress.done + 1);
      ASSERT_TRUE(counter == progress.begun || counter == progress.begun - 1)
          << "round " << round << ": killed while writing " << progress.begun << ", the file holds " << counter;
    }
    last_value = counter;

    // What the next launch reads: the same values, and no complaint.
    int warnings = 0;
    FileSettings reread(path.string(), [&](const std::string&) { ++warnings; });
    ASSERT_EQ(warnings, 0) << "round " << round;
    ASSERT_EQ(reread.get_int("counter"), counter);
  }
  // The random moments did land inside writes, where a torn file would come from.
  EXPECT_GT(kills_mid_write, kKills / 4) << kills_between_writes << " kills between writes";
}

INSTANTIATE_TEST_SUITE_P(Writes, SettingsKill,
                         ::testing::Values(FileSettings::Writes::InCall, FileSettings::Writes::InBackground),
                         [](const ::testing::TestParamInfo<FileSettings::Writes>& info) {
                           return info.param == FileSettings::Writes::InCall ? std::string("InCall")
                                                                             : std::string("InBackground");
                         });

}  // namespace
}  // namespace vantrel::engine
