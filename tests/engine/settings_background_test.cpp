// The settings file written on a thread of the store's own: a change never waits for the file,
// reads see it at once, changes made while a write waits are written together and in order, a
// flush or the store's end writes what is queued, and a failure is said on the store's thread.

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/settings.h"
#include "engine/settings_file_io.h"
#include "settings_folder.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using Writes = engine::FileSettings::Writes;
using ::testing::HasSubstr;

class BackgroundSettings : public ::testing::Test {
 protected:
  std::unique_ptr<engine::FileSettings> open() {
    return std::make_unique<engine::FileSettings>(
        path,
        [this](const std::string& w) {
          warnings.push_back(w);
          warned_on.push_back(std::this_thread::get_id());
        },
        Writes::InBackground);
  }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testing::SettingsFolder folder{"background"};
  const fs::path& dir = folder.dir;
  std::string path = folder.path;  // a test may point it elsewhere
  std::vector<std::string> warnings;
  std::vector<std::thread::id> warned_on;
};

// Another copy holds the file's lock for as long as this one makes its changes: none of them
// waits for it, every read sees them, and once the lock is free they go to the file in one or two
// writes (one may have begun before the others came), the last value of each key, the edits in
// the order they were made.
TEST_F(BackgroundSettings, ChangesWaitForNoWriteAndAreWrittenTogetherInOrder) {
  std::ofstream(path) << "kept=1\n";
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, dir.c_str(), IN_MOVED_TO), 0);
  auto settings = open();
  {
    const engine::SettingsLock other_copy(path);
    ASSERT_TRUE(other_copy.ok());
    for (int i = 1; i <= 200; ++i) {
      ASSERT_TRUE(settings->set_int("counter", i));
      ASSERT_TRUE(settings->edit_text(
          "digits", [i](std::string_view text) { return std::string(text) + std::to_string(i % 10); }));
      ASSERT_EQ(settings->get_int("counter"), i);
    }
    EXPECT_EQ(settings->get_text("digits").size(), 200u);
    EXPECT_EQ(read(), "kept=1\n") << "written while another copy held the lock";
  }
  ASSERT_TRUE(settings->flush());
  std::string digits;
  for (int i = 1; i <= 200; ++i) digits += std::to_string(i % 10);
  EXPECT_EQ(read(), "kept=1\ncounter=200\ndigits=\"" + digits + "\"\n");

  int replacements = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0 && std::string(event->name) == "settings") ++replacements;
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watch);
  EXPECT_GE(replacements, 1);
  EXPECT_LE(replacements, 2) << "400 changes made while a write waited were not written together";
  EXPECT_TRUE(warnings.empty());
}

TEST_F(BackgroundSettings, TheStoresEndWritesWhatIsQueued) {
  {
    auto settings = open();
    ASSERT_TRUE(settings->set_int("a", 1));
    ASSERT_TRUE(settings->set_text("b", "two\nlines"));
  }
  EXPECT_EQ(read(), "a=1\nb=\"two\\nlines\"\n");
  auto again = open();
  EXPECT_EQ(again->get_text("b"), "two\nlines");
}

// A file made read-only after the start: the first change cannot know it yet, the flush finds it
// and says so on the store's own thread, later changes tell at once, and once the file may be
// written again every change kept in memory goes with the next write.
TEST_F(BackgroundSettings, AFailureFoundByTheWriterIsSaidOnTheStoresThreadAndKept) {
  std::ofstream(path) << "a=0\n";
  auto settings = open();
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(settings->set_int("a", 1));
  EXPECT_FALSE(settings->flush());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("read-only"));
  EXPECT_EQ(warned_on[0], std::this_thread::get_id());
  EXPECT_FALSE(settings->set_int("b", 2));
  EXPECT_FALSE(settings->flush());
  EXPECT_EQ(warnings.size(), 1u) << "said once";
  EXPECT_EQ(settings->get_int("a"), 1);
  EXPECT_EQ(read(), "a=0\n");

  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_TRUE(settings->flush());
  EXPECT_EQ(read(), "a=1\nb=2\n");
  EXPECT_TRUE(settings->set_int("c", 3));
}

// Where the store can tell at its start that nothing will be written, a change says so at once.
TEST_F(BackgroundSettings, AFolderThatCannotBeWrittenIsKnownFromTheStart) {
  path = (dir / "missing" / "settings").string();
  auto settings = open();
  EXPECT_FALSE(settings->set_int("a", 1));
  EXPECT_EQ(settings->get_int("a"), 1);
  EXPECT_FALSE(settings->flush());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr(dir.string()));
}

}  // namespace
}  // namespace vantrel::engine_test
