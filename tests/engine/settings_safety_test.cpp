// The settings file is never destroyed where it could not be read and never written where it
// should not be: other kinds of file in its place, symbolic links, read-only files, links planted
// at the temporary file's name, and a second copy of the program writing other keys.

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/settings.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class SettingsSafetyTest : public ::testing::Test {
 protected:
  fs::path dir;
  std::string path;
  std::vector<std::string> warnings;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-safety-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "settings").string();
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  engine::FileSettings open() {
    return engine::FileSettings(path, [this](const std::string& w) { warnings.push_back(w); });
  }
  static void write(const fs::path& at, const std::string& contents) {
    std::ofstream(at, std::ios::binary) << contents;
  }
  static std::string read(const fs::path& at) {
    std::ifstream in(at, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
};

// What is at the path, made by the case, and how to tell that it is still there afterwards.
struct Unreadable {
  const char* what;
  std::function<void(const std::string&)> make;
  fs::file_type stays;
};

void make_socket(const std::string& at) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  at.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << at;
  ::close(fd);
}

// None of them may block the start (a FIFO opened for reading waits for a writer), and none is
// replaced by a write: the value stays in memory, and that is said once.
TEST_F(SettingsSafetyTest, WhatIsNotARegularFileIsNeitherWaitedForNorReplaced) {
  const Unreadable cases[] = {
      {"FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"socket", make_socket, fs::file_type::socket},
      {"directory", [](const std::string& at) { fs::create_directory(at); }, fs::file_type::directory},
      {"link to a device", [](const std::string& at) { fs::create_symlink("/dev/null", at); }, fs::file_type::symlink},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path);
    warnings.clear();
    c.make(path);
    engine::FileSettings settings = open();
    ASSERT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr(path));
    EXPECT_THAT(warnings[0], HasSubstr("kept in memory"));
    EXPECT_FALSE(settings.set_int("AudioSource_app", 1));
    EXPECT_FALSE(settings.set_int("number_players", 4));
    EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
    EXPECT_EQ(settings.get_int("number_players"), 4);
    EXPECT_THAT(warnings, SizeIs(1)) << warnings.back();
    EXPECT_EQ(fs::symlink_status(path).type(), c.stays);
    EXPECT_EQ(entries(), 1u) << "a temporary file was left";
  }
  EXPECT_EQ(fs::read_symlink(path), "/dev/null");
}

TEST_F(SettingsSafetyTest, ALinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir / "real");
  write(dir / "real" / "file", "AudioSource_app=1\n");
  ::chmod((dir / "real" / "file").c_str(), 0640);
  fs::create_symlink("real/file", path);  // relative to the link's folder
  {
    engine::FileSettings settings = open();
    EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
    ASSERT_TRUE(settings.set_int("number_players", 4));
  }
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(read(dir / "real" / "file"), "AudioSource_app=1\nnumber_players=4\n");
  EXPECT_EQ(fs::status(dir / "real" / "file").permissions() & fs::perms::all, fs::perms(0640))
      << "its permissions are kept";
  EXPECT_EQ(open().get_int("number_players"), 4);

  // A link whose target does not exist yet: the target is created.
  fs::remove(path);
  fs::create_symlink(dir / "real" / "new", path);
  ASSERT_TRUE(open().set_int("number_players", 5));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(read(dir / "real" / "new"), "number_players=5\n");
  EXPECT_THAT(warnings, ::testing::IsEmpty());
}

TEST_F(SettingsSafetyTest, AReadOnlyFileIsLeftAloneUntilItMayBeWrittenAgain) {
  write(path, "AudioSource_app=1\n");
  ::chmod(path.c_str(), 0444);
  engine::FileSettings settings = open();
  EXPECT_FALSE(settings.set_int("number_players", 4));
  EXPECT_FALSE(settings.set_int("number_players", 5));
  EXPECT_EQ(settings.get_int("number_players"), 5);
  EXPECT_EQ(read(path), "AudioSource_app=1\n");
  ASSERT_THAT(warnings, SizeIs(1));
  EXPECT_THAT(warnings[0], HasSubstr("read-only"));
  EXPECT_EQ(entries(), 1u);

  // Once it may be written, the changes kept in memory go with the next write.
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(settings.set_int("AudioSource_app", 0));
  EXPECT_EQ(read(path), "AudioSource_app=0\nnumber_players=5\n");
}

// The temporary names of the past were the file's name and the process id: a link planted there
// in advance made the write go into the file it points to.
TEST_F(SettingsSafetyTest, ALinkPlantedAtATemporaryNameIsNotFollowed) {
  write(dir / "victim", "precious\n");
  fs::create_symlink(dir / "victim", path + ".tmp." + std::to_string(::getpid()));
  ASSERT_TRUE(open().set_int("number_players", 4));
  EXPECT_EQ(read(dir / "victim"), "precious\n");
  EXPECT_EQ(read(path), "number_players=4\n");
}

// Two copies of the program, each with the file read at its start: each write keeps what the
// other wrote, and changes only its own keys.
TEST_F(SettingsSafetyTest, TwoCopiesKeepEachOthersChanges) {
  write(path, "AudioSource_app=0\nnumber_players=3\n");
  engine::FileSettings first = open();
  engine::FileSettings second = open();
  ASSERT_TRUE(first.set_int("AudioSource_app", 1));
  ASSERT_TRUE(second.set_int("number_players", 6));
  ASSERT_TRUE(second.set_text("own_words", "uno\ndos"));
  EXPECT_EQ(read(path), "AudioSource_app=1\nnumber_players=6\nown_words=\"uno\\ndos\"\n");
  // Each reads what the other wrote from its own next write on; its own keys stay its own.
  ASSERT_TRUE(first.set_int("another", 1));
  EXPECT_EQ(first.get_int("number_players"), 6);
  EXPECT_EQ(first.get_text("own_words"), "uno\ndos");
  EXPECT_EQ(open().get_int("AudioSource_app"), 1);
}

}  // namespace
}  // namespace vantrel::engine_test
