// The settings file under attack from outside the program: a file its user may not read, two
// copies of the program writing at once (their own keys, or one key and one list), a file-size
// limit and a full disk. Nothing is lost, and the program neither crashes nor stops.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/own_word_list.h"
#include "support/local_http_server.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& at) {
  std::ifstream in(at, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class SettingsAttacks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-attacks-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = dir / "settings";
  }
  void TearDown() override {
    ::umount2(dir.c_str(), MNT_DETACH);
    fs::remove_all(dir);
  }
  // Runs `body` in a child process and returns its wait status.
  template <typename Body>
  static int in_child(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  fs::path dir;
  fs::path path;
};

// The user the game runs as cannot read the file (root's, mode 0600) in a folder anybody may
// write: before, the first setting written replaced the whole file with the game's defaults.
TEST_F(SettingsAttacks, AFileItsUserCannotReadIsKeptWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the game as another user (setpriv)";
  if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "needs setpriv (util-linux)";
  const std::string contents = "AudioSource_app=0\nnumber_players=6\nown_words=\"alpha\"\n";
  std::ofstream(path) << contents;
  ::chmod(path.c_str(), 0600);
  ::chmod(dir.c_str(), 0777);
  // A copy of the program where that user may run it.
  fs::copy_file(VANTREL_HEADLESS_PATH, dir / "vantrel-headless");
  std::ofstream(dir / "script") << "wait 0.5\ntap button_audio_on\ntap NextScene_Play\nwait 0.5\ncurrent\n";
  testing::LocalHttpServer server;  // the connection is there, so no overlay takes the presses
  server.set_route("/version", {.body = "1.1"});
  server.set_route("/probe", {.body = "ok"});
  const std::string command = "setpriv --reuid 65534 --regid 65534 --clear-groups " +
                              (dir / "vantrel-headless").string() + " --seed 1 --version 1.1 --settings " +
                              path.string() + " --version-url " + server.url("/version") + " --probe-url " +
                              server.url("/probe") + " " + (dir / "script").string() + " > " + (dir / "out").string() +
                              " 2>&1";
  const int status = std::system(command.c_str());
  const std::string printed = read(dir / "out");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_EQ(count(printed, "current Play"), 1u) << printed;
  EXPECT_EQ(read(path), contents);
  EXPECT_EQ(count(printed, "cannot be read (Permission denied)"), 1u) << "said once: " << printed;
  EXPECT_EQ(count(printed, "sound Musica stop"), 1u) << "the change takes effect in memory: " << printed;
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
  }
}

// Two copies write their own keys as fast as they can, each from the file as it read it at its
// start. Every write re-reads the file under the lock, so neither undoes the other.
TEST_F(SettingsAttacks, TwoProcessesWritingAtOnceLoseNoUpdate) {
  std::ofstream(path) << "shared=7\n";
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  constexpr int kWrites = 150;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      FileSettings settings(path.string(), nullptr);
      char byte = 0;
      if (::read(go[0], &byte, 1) != 1) std::_Exit(3);
      const std::string key = "writer_" + std::to_string(w);
      for (int i = 1; i <= kWrites; ++i) {
        if (!settings.set_int(key, i)) std::_Exit(4);
      }
      std::_Exit(0);
    }
  }
  ASSERT_EQ(::write(go[1], "xx", 2), 2);
  for (const pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ::close(go[0]);
  ::close(go[1]);
  // Each key on a line of its own, in the order the copies first wrote them.
  const std::string text = read(path);
  std::string problem;
  const auto values = FileSettings::parse(text, problem);
  EXPECT_EQ(problem, "") << text;
  EXPECT_EQ(values, (std::map<std::string, int, std::less<>>{{"shared", 7}, {"writer_0", 150}, {"writer_1", 150}}))
      << text;
  EXPECT_EQ(text.size(), std::string("shared=7\nwriter_0=150\nwriter_1=150\n").size()) << text;
}

// Two copies on one key and one list, each writing in the background as the game does. Both add
// words to the list at once; midway A sets the music off, then B sets it on, and A goes on
// writing. Every word of both is in the list, and A's stale value of the key never comes back.
TEST_F(SettingsAttacks, TwoProcessesOnOneKeyAndOneListLoseNothing) {
  constexpr int kWords = 60;
  int go[2], a_set[2], b_set[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(a_set), 0);
  ASSERT_EQ(::pipe(b_set), 0);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      const frontends::IcuCaseFolding folding;  // outlives the store's writes: made before it
      FileSettings settings(path.string(), nullptr, FileSettings::Writes::InBackground);
      char byte = 0;
      if (::read(go[0], &byte, 1) != 1) std::_Exit(3);
      for (int i = 1; i <= kWords; ++i) {
        if (!game::add_own_word(settings, (w == 0 ? "a" : "b") + std::to_string(i), folding,
                                platform::CaseRules::Usual))
          std::_Exit(4);
        if (i % 7 == 0 && !settings.flush()) std::_Exit(5);
        if (i == kWords / 3) {
          // The handshake: A's value first, then B's, each written before the other goes on.
          if (w == 0 &&
              (!settings.set_int("AudioSource_app", 1) || !settings.flush() || ::write(a_set[1], "a", 1) != 1))
            std::_Exit(6);
          if (w == 1 && (::read(a_set[0], &byte, 1) != 1 || !settings.set_int("AudioSource_app", 0) ||
                         !settings.flush() || ::write(b_set[1], "b", 1) != 1)) {
            std::_Exit(7);
          }
          if (w == 0 && ::read(b_set[0], &byte, 1) != 1) std::_Exit(8);
        }
      }
      std::_Exit(settings.flush() ? 0 : 9);
    }
  }
  ASSERT_EQ(::write(go[1], "xx", 2), 2);
  for (const pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (int* p : {go, a_set, b_set}) {
    ::close(p[0]);
    ::close(p[1]);
  }
  FileSettings file(path.string(), nullptr);
  EXPECT_EQ(file.get_int("AudioSource_app"), 0);
  struct Quiet final : platform::DebugLog {
    std::string said;
    void log(std::string_view l) override { said += l; }
    void error(std::string_view l) override { said += l; }
  } log;
  const std::vector<std::string> list = game::load_own_words(file, log, frontends::IcuCaseFolding{});
  EXPECT_EQ(log.said, "");
  std::set<std::string> words(list.begin(), list.end());
  EXPECT_EQ(words.size(), list.size()) << "a word is doubled";
  for (int i = 1; i <= kWords; ++i) {
    for (const char* who : {"a", "b"}) EXPECT_EQ(words.count(who + std::to_string(i)), 1u) << who << i << " was lost";
  }
}

// Past the file-size limit a write raises SIGXFSZ, which ended the game; now the write fails,
// the file stays as it was and the value stays in memory.
TEST_F(SettingsAttacks, AFileSizeLimitFailsTheWriteWithoutACrash) {
  std::ofstream(path) << "number_players=4\n";
  const int status = in_child([&] {
    const rlimit limit{64, 64};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    std::string said;
    FileSettings settings(path.string(), [&](const std::string& w) { said += w; });
    if (settings.set_text("own_words", std::string(1000, 'w'))) return 4;
    if (settings.get_text("own_words").size() != 1000) return 5;
    return said.find("File too large") != std::string::npos ? 0 : 6;
  });
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  EXPECT_EQ(read(path), "number_players=4\n");
}

// A full disk: a small file system of its own in a mount namespace, filled up.
TEST_F(SettingsAttacks, AFullDiskFailsTheWriteAndKeepsTheFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root for a small file system of its own";
  const int status = in_child([&] {
    if (::unshare(CLONE_NEWNS) != 0) return 10;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 11;
    if (::mount("vantrel-full", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return 12;
    std::ofstream(path) << "number_players=4\n";
    {
      std::ofstream filler(dir / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      for (int i = 0; i < 64 && filler; ++i) filler << block;
    }
    std::string said;
    FileSettings settings(path.string(), [&](const std::string& w) { said += w; });
    if (settings.set_text("own_words", std::string(std::size_t{64} * 1024, 'w'))) return 4;
    if (read(path) != "number_players=4\n") return 5;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().find(".tmp.") != std::string::npos) return 6;
    }
    return said.find("No space left on device") != std::string::npos ? 0 : 7;
  });
  if (WIFEXITED(status) && WEXITSTATUS(status) >= 10)
    GTEST_SKIP() << "no mount namespace here (" << WEXITSTATUS(status) << ")";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace vantrel::engine
