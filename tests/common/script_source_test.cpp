// Where scripts are read from: a failure to read is never the end of the script, and a line
// longer than the bound is refused before it is held whole.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "frontends/common/script_source.h"

namespace vantrel::frontends_test {
namespace {

namespace fs = std::filesystem;
using Result = frontends::ScriptSource::Result;
using frontends::kMaxScriptLineBytes;

// Reads until something other than a line comes and hands that result out through last; whatever
// that final call left in line is dropped.
std::vector<std::string> lines_of(frontends::ScriptSource& source, Result& last) {
  std::vector<std::string> lines;
  std::string line;
  while ((last = source.next(line)) == Result::Line) lines.push_back(line);
  return lines;
}

class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-script-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real path afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string file(const std::string& contents) const {
    std::string path = (dir / "script").string();
    // The stream is a temporary, closed at the end of this statement, so the contents are in the
    // file before its path is returned. A second call in the same test overwrites the file.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  fs::path dir;
};

TEST_F(ScriptFileTest, LinesEndsAndTheBound) {
  const std::string longest(kMaxScriptLineBytes, 'x');
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
    Result last;
  };
  // A carriage return stays in the line. A last line counts without its line feed, while a final
  // line feed adds no empty line. A line of exactly kMaxScriptLineBytes is read; one byte more
  // gives TooLong, with the lines before it already delivered.
  const Case cases[] = {
      {"", {}, Result::End},
      {"wait 1\ncurrent", {"wait 1", "current"}, Result::End},
      {"a\r\n\nb\n", {"a\r", "", "b"}, Result::End},
      {longest + "\nnext\n", {longest, "next"}, Result::End},
      {"first\n" + longest + "y\nnever\n", {"first"}, Result::TooLong},
      {"first\n" + std::string(3 * kMaxScriptLineBytes, 'z'), {"first"}, Result::TooLong},  // no end at all
  };
  for (const Case& c : cases) {
    frontends::FileScriptSource source;
    ASSERT_TRUE(source.open(file(c.contents))) << source.failure();
    Result last = Result::Line;
    EXPECT_EQ(lines_of(source, last), c.lines);
    EXPECT_EQ(last, c.last);

    std::istringstream in(c.contents);
    frontends::StreamScriptSource stream(in);
    EXPECT_EQ(lines_of(stream, last), c.lines) << "the stream reads the same";
    EXPECT_EQ(last, c.last);
  }
}

TEST_F(ScriptFileTest, WhatCannotBeReadIsAFailureThatNamesIt) {
  // On Linux a directory can be opened for reading and only the read fails, yet the source has to
  // refuse it in open().
  frontends::FileScriptSource folder;
  EXPECT_FALSE(folder.open(dir.string()));
  EXPECT_EQ(folder.failure(), "cannot read the script " + dir.string() + ": Is a directory");

  frontends::FileScriptSource missing;
  EXPECT_FALSE(missing.open((dir / "none").string()));
  EXPECT_EQ(missing.failure(), "cannot read the script " + (dir / "none").string() + ": No such file or directory");

  // It opens, and its first read fails.
  frontends::FileScriptSource memory;
  ASSERT_TRUE(memory.open("/proc/self/mem"));
  std::string line;
  EXPECT_EQ(memory.next(line), Result::Failed);
  EXPECT_EQ(memory.failure(), "cannot read the script /proc/self/mem: Input/output error");
  // The failure lasts: asking again must not turn it into End.
  EXPECT_EQ(memory.next(line), Result::Failed);
}

// A pipe gives a line in pieces, as a program driving the game writes it.
TEST_F(ScriptFileTest, ALineInPiecesFromAPipeIsOneLine) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Opening this path gives the source a descriptor of its own for the read end, so fds[0] can be
  // closed once open() has succeeded, but not before.
  const std::string path = "/proc/self/fd/" + std::to_string(fds[0]);
  frontends::FileScriptSource source;
  ASSERT_TRUE(source.open(path)) << source.failure();
  ::close(fds[0]);
  std::thread writer([&] {
    // The cuts fall inside words, and the middle piece ends one line and starts the next. Closing
    // the write end after the loop is what lets the reader reach End; while it is open, a read
    // waits for more.
    for (const char* piece : {"tap Ne", "xtScene_Play\nwa", "it 1\n"}) {
      ASSERT_GT(::write(fds[1], piece, std::strlen(piece)), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fds[1]);
  });
  Result last = Result::Line;
  EXPECT_EQ(lines_of(source, last), (std::vector<std::string>{"tap NextScene_Play", "wait 1"}));
  EXPECT_EQ(last, Result::End);
  writer.join();
}

// A stream whose reading fails part way (a disk error under an ifstream).
class FailingBuffer final : public std::streambuf {
 protected:
  // The first call offers the 7 characters of the text without its terminating NUL; the next one
  // throws. An istream's read functions catch that and set badbit instead of passing it on.
  int_type underflow() override {
    if (served_) throw std::ios_base::failure("read error");
    served_ = true;
    setg(text_, text_, text_ + 7);
    return traits_type::to_int_type(text_[0]);
  }

 private:
  char text_[8] = "wait 1\n";
  bool served_ = false;
};

TEST(ScriptStreamTest, AStreamThatFailsIsAFailureNotTheEnd) {
  FailingBuffer buffer;
  std::istream in(&buffer);
  frontends::StreamScriptSource source(in);
  Result last = Result::Line;
  EXPECT_EQ(lines_of(source, last), std::vector<std::string>{"wait 1"});
  EXPECT_EQ(last, Result::Failed);
  EXPECT_NE(source.failure(), "");
}

}  // namespace
}  // namespace vantrel::frontends_test
