// The file-backed settings store: atomic writes, reopening, damaged and unusable files.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Values = std::map<std::string, int, std::less<>>;
using namespace std::string_literals;

// Runs the file-backed store against real files, in a temporary folder made for each test and
// removed after it. Tests prepare the settings file or leave it out, open a store on it, and
// compare the values it read, the warnings it gave and what is left on disk. Warnings go to a list
// in the fixture, which outlives the stores, so a test that loops over cases clears it between
// them. Opening the same path a second time plays the part of a later launch.
class SettingsFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  std::string path;
  std::vector<std::string> warnings;

  void SetUp() override {
    // mkdtemp replaces the X's in this buffer with the name it chose, so the string must be
    // writable and dir can be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "vantrel-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "settings.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  engine::FileSettings open(const std::string& at) {
    // No write mode is named, so the default applies. Some tests read the file while the store is
    // still open and without a flush, so they count on a set having written before it returns.
    return engine::FileSettings(at, [this](const std::string& w) { warnings.push_back(w); });
  }
  engine::FileSettings open() { return open(path); }
  static void write(const std::string& at, const std::string& contents) {
    // Binary mode keeps line ends and odd bytes as given. The unnamed stream closes at the end of
    // the statement, so the file is complete before a store opens it.
    std::ofstream(at, std::ios::binary) << contents;
  }
  // A file that cannot be opened gives an empty string, not an error.
  static std::string read(const std::string& at) {
    std::ifstream in(at, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, and the tests compare with ElementsAre.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A writer killed before its rename leaves its temporary file; opening the store removes those of
// processes that are gone, and leaves those of a live writer alone.
TEST_F(SettingsFileTest, TemporariesOfDeadWritersAreRemovedOnOpen) {
  // A child that has exited gives a process id that was real and is now gone, which a made-up
  // number could not promise.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips the exit handlers and stream flushing inherited from the test process, which would
  // otherwise run a second time here.
  if (child == 0) ::_exit(0);
  int status = 0;
  // Until it is waited for, an exited child remains as a zombie and its id still belongs to a
  // process.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string dead = "settings.txt.tmp." + std::to_string(child);
  // The parent of the test process is a running process other than this one, so its temporary
  // looks like that of another live writer.
  const std::string live = "settings.txt.tmp." + std::to_string(::getppid());
  write((dir / dead).string(), "AudioSource_app=1\n");
  write((dir / live).string(), "AudioSource_app=1\n");
  // This name has the .tmp. part but not the settings file's name in front, so the store must
  // leave it alone.
  write((dir / "other.tmp.1").string(), "x");
  write(path, "AudioSource_app=0\n");

  auto store = open();
  EXPECT_EQ(store.get_int("AudioSource_app"), 0);
  EXPECT_THAT(files(), ElementsAre("other.tmp.1", "settings.txt", live));
}

TEST_F(SettingsFileTest, AMissingFileGivesDefaultsWithoutAWarning) {
  engine::FileSettings settings = open();
  EXPECT_EQ(settings.get_int("number_players"), 0);
  EXPECT_THAT(warnings, IsEmpty());
  EXPECT_THAT(files(), IsEmpty());  // nothing is written until a value is set
}

TEST_F(SettingsFileTest, ValuesSurviveReopeningAsKeyValueLines) {
  {
    engine::FileSettings settings = open();
    ASSERT_TRUE(settings.set_int("number_players", 4));
    ASSERT_TRUE(settings.set_int("AudioSource_app", 1));
    ASSERT_TRUE(settings.set_int("number_players", -7));
  }
  // A key keeps the line it was first written on.
  EXPECT_EQ(read(path), "number_players=-7\nAudioSource_app=1\n");
  engine::FileSettings reopened = open();
  EXPECT_EQ(reopened.get_int("number_players"), -7);
  EXPECT_EQ(reopened.get_int("AudioSource_app"), 1);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SettingsFileTest, AWriteReplacesTheFileInsteadOfRewritingItInPlace) {
  engine::FileSettings settings = open();
  ASSERT_TRUE(settings.set_int("number_players", 4));
  // A second name for the old file: rewriting in place would change what it shows.
  const std::string old_copy = (dir / "old").string();
  ASSERT_EQ(::link(path.c_str(), old_copy.c_str()), 0);
  ASSERT_TRUE(settings.set_int("number_players", 5));
  EXPECT_EQ(read(old_copy), "number_players=4\n");
  EXPECT_EQ(read(path), "number_players=5\n");
  EXPECT_THAT(files(), ElementsAre("old", "settings.txt"));  // no temporary file left behind
}

TEST_F(SettingsFileTest, BadKeysAreRefusedWithAWarningAndWriteNothing) {
  engine::FileSettings settings = open();
  // With such a key the stored line would be a=b=1, which cannot be told from a key a with the
  // value b=1.
  EXPECT_FALSE(settings.set_int("a=b", 1));
  EXPECT_FALSE(settings.set_int("", 1));
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("a=b"));
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(SettingsFileTest, CommentsBlankLinesAndWindowsLineEndsAreNotDamage) {
  // The first value ends in a carriage return that must not become part of it, and the last line
  // has no line break at all.
  write(path, "# written by hand\n\nnumber_players=4\r\nAudioSource_app=1");
  engine::FileSettings settings = open();
  EXPECT_EQ(settings.values(), (Values{{"AudioSource_app", 1}, {"number_players", 4}}));
  EXPECT_THAT(warnings, IsEmpty());
}

struct DamageCase {
  const char* what;
  std::string contents;
  Values good;
};

// What the store cannot read it leaves as it is: the next write changes its own line and keeps
// every damaged one, so a launch after it says the same once more.
TEST_F(SettingsFileTest, ADamagedFileLoadsItsGoodKeysWithOneWarningAndTheNextWriteKeepsTheDamage) {
  // The s suffix on the garbage text keeps its leading zero byte, where a plain literal would end
  // at once. -2147483649 is one below the lowest 32-bit int. The case with no good keys shows how
  // strict a value is: a fraction, a word, a leading space, a plus sign and a hex prefix are all
  // refused.
  const DamageCase cases[] = {
      {"truncated value", "number_players=4\nAudioSource_app=", {{"number_players", 4}}},
      {"truncated key", "number_players=4\nAudioSou", {{"number_players", 4}}},
      {"garbage", "\x00\xFF\xFEgarbage\nnumber_players=4\n\x01\x02=3\n"s, {{"number_players", 4}}},
      {"no '='", "hello\nnumber_players=4\n", {{"number_players", 4}}},
      {"above int range", "number_players=99999999999\nAudioSource_app=1\n", {{"AudioSource_app", 1}}},
      {"below int range", "number_players=-2147483649\nAudioSource_app=1\n", {{"AudioSource_app", 1}}},
      {"not a whole number", "number_players=4.5\nAudioSource_app=one\nx= 1\ny=+1\nz=0x1\n", {}},
      {"bad key", "bad key=1\nnumber_players=4\n", {{"number_players", 4}}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    warnings.clear();
    write(path, c.contents);
    {
      // The store lives in an inner block so that it has ended before the file is read and opened
      // again.
      engine::FileSettings settings = open();
      EXPECT_EQ(settings.values(), c.good);
      // One warning covers the whole file, however many lines are bad: the "not a whole number"
      // case has five.
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_THAT(warnings[0], HasSubstr(path));
      ASSERT_TRUE(settings.set_int("fresh", 1));
    }
    const bool ends_in_break = c.contents.back() == '\n';
    // If the damaged last line has no break, one is added first. Otherwise AudioSou and fresh=1
    // would run together into one line with the key AudioSoufresh, and both the damage and the new
    // value would be lost.
    EXPECT_EQ(read(path), c.contents + (ends_in_break ? "" : "\n") + "fresh=1\n");
    warnings.clear();
    Values kept = c.good;
    kept["fresh"] = 1;
    EXPECT_EQ(open().values(), kept);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

// A file too large to read whole (here a 2 MiB line) is read as far as the limit and never
// replaced: the rest of it was never seen, so a rewrite would lose it.
TEST_F(SettingsFileTest, AFileTooLargeToReadWholeIsNeverRewritten) {
  // The two short lines lie within the 262144 bytes that are read, so they load. The long line
  // runs past that limit, so last=1 behind it is not among the values.
  const std::string contents =
      "number_players=4\nAudioSource_app=1\n" + std::string(std::size_t{2} * 1024 * 1024, 'x') + "\nlast=1\n";
  write(path, contents);
  engine::FileSettings settings = open();
  EXPECT_EQ(settings.values(), (Values{{"AudioSource_app", 1}, {"number_players", 4}}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("larger than 262144 bytes"));
  // False means that nothing was stored on disk; the new value still holds in memory, as the reads
  // below show.
  EXPECT_FALSE(settings.set_int("number_players", 6));
  EXPECT_FALSE(settings.set_text("own_words", "Zug"));
  EXPECT_EQ(settings.get_int("number_players"), 6);
  EXPECT_EQ(settings.get_text("own_words"), "Zug");
  EXPECT_EQ(warnings.size(), 1u) << "said once: " << warnings.back();
  // EXPECT_EQ would print both texts on a failure, each over two megabytes long.
  EXPECT_TRUE(read(path) == contents) << "the file was changed";
  EXPECT_THAT(files(), ElementsAre("settings.txt"));
}

TEST_F(SettingsFileTest, AnUnwritablePlaceGivesAWarningAndKeepsTheValueInMemory) {
  write((dir / "plain_file").string(), "");
  // One path has no parent folder and the other has a plain file as its parent. Neither can be
  // created whatever the user's rights, so the test also holds when run as root.
  for (const fs::path& at : {dir / "missing_dir" / "settings.txt", dir / "plain_file" / "settings.txt"}) {
    SCOPED_TRACE(at.string());
    warnings.clear();
    engine::FileSettings settings = open(at.string());
    EXPECT_FALSE(settings.set_int("number_players", 4));
    EXPECT_EQ(settings.get_int("number_players"), 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(at.parent_path().string()));
  }
}

TEST_F(SettingsFileTest, ADirectoryInPlaceOfTheFileGivesOneWarningNotACrash) {
  fs::create_directory(path);
  engine::FileSettings settings = open();
  // The path exists but cannot be read as a file, so the warning comes on opening, and the failed
  // set below adds no second one.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr(path));
  EXPECT_EQ(settings.get_int("number_players"), 0);
  EXPECT_FALSE(settings.set_int("number_players", 3));
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(settings.get_int("number_players"), 3);
  // The directory is still there under its name, and the failed write left no temporary beside it.
  EXPECT_THAT(files(), ElementsAre("settings.txt"));
}

}  // namespace
}  // namespace vantrel::engine_test
