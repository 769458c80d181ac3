// Two copies of the program on one settings file, both ways of writing: a write carries only what
// its copy changed since its last write, so a value the other copy stored later is never undone
// by a stale one, and text edits are made on the text stored when they are written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/settings.h"
#include "settings_folder.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using Writes = engine::FileSettings::Writes;

// Appends a line to a text of lines, unless it is there already.
platform::SettingsStore::TextEdit add_line(const std::string& line) {
  return [line](std::string_view stored) {
    std::string text(stored);
    if (("\n" + text + "\n").find("\n" + line + "\n") != std::string::npos) return text;
    return text.empty() ? line : text + "\n" + line;
  };
}

platform::SettingsStore::TextEdit remove_line(const std::string& line) {
  return [line](std::string_view stored) {
    std::string text = "\n" + std::string(stored) + "\n";
    if (const std::size_t at = text.find("\n" + line + "\n"); at != std::string::npos) text.erase(at, line.size() + 1);
    return text.size() <= 2 ? std::string() : text.substr(1, text.size() - 2);
  };
}

class TwoCopies : public ::testing::TestWithParam<Writes> {
 protected:
  engine::FileSettings open() const { return engine::FileSettings(path, nullptr, GetParam()); }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testing::SettingsFolder folder{"copies"};
  const fs::path& dir = folder.dir;
  std::string path = folder.path;  // a test may point it elsewhere
};

// Copy A turns the music off, B turns it on, A picks a language: the music stays on. The same
// for the replay count every visit to "Play" writes and for the timer.
TEST_P(TwoCopies, AStaleValueOfTheSameKeyNeverComesBack) {
  engine::FileSettings a = open();
  engine::FileSettings b = open();
  ASSERT_TRUE(a.set_int("AudioSource_app", 1));
  ASSERT_TRUE(a.set_int("number_players", 0));
  ASSERT_TRUE(a.set_int("timer_seconds", 150));
  ASSERT_TRUE(a.flush());
  ASSERT_TRUE(b.set_int("AudioSource_app", 0));
  ASSERT_TRUE(b.set_int("number_players", 6));
  ASSERT_TRUE(b.set_int("timer_seconds", 240));
  ASSERT_TRUE(b.flush());
  ASSERT_TRUE(a.set_int("language_choice", 3));
  ASSERT_TRUE(a.flush());
  EXPECT_EQ(read(), "AudioSource_app=0\nnumber_players=6\ntimer_seconds=240\nlanguage_choice=3\n");
  // A reads what B stored once its own write has seen it.
  EXPECT_EQ(a.get_int("AudioSource_app"), 0);
  EXPECT_EQ(a.get_int("number_players"), 6);
  EXPECT_EQ(open().get_int("timer_seconds"), 240);
}

// Both copies read the list at their start and change it: each copy's additions and removals
// are made on the list as stored, so none is lost.
TEST_P(TwoCopies, AListGetsTheEditsOfBothCopies) {
  std::ofstream(path) << "own_words=\"Zug\\nHaus\"\n";
  engine::FileSettings a = open();
  engine::FileSettings b = open();
  ASSERT_TRUE(a.edit_text("own_words", add_line("Apfel")));
  EXPECT_EQ(a.get_text("own_words"), "Zug\nHaus\nApfel");  // seen here at once
  ASSERT_TRUE(a.flush());
  ASSERT_TRUE(b.edit_text("own_words", add_line("Birne")));
  ASSERT_TRUE(b.edit_text("own_words", remove_line("Zug")));
  ASSERT_TRUE(b.edit_text("own_words", add_line("Apfel")));  // there already: not doubled
  ASSERT_TRUE(b.flush());
  ASSERT_TRUE(a.edit_text("own_words", remove_line("Haus")));
  ASSERT_TRUE(a.edit_text("own_words", remove_line("Nichts")));  // not there: nothing
  ASSERT_TRUE(a.flush());
  EXPECT_EQ(open().get_text("own_words"), "Apfel\nBirne");
  EXPECT_EQ(a.get_text("own_words"), "Apfel\nBirne");
}

// A whole text set after edits replaces them; edits after it are made on it, not on the file.
TEST_P(TwoCopies, AWholeTextAndEditsInOrder) {
  std::ofstream(path) << "own_words=\"old\"\n";
  engine::FileSettings a = open();
  ASSERT_TRUE(a.edit_text("own_words", add_line("gone")));
  ASSERT_TRUE(a.set_text("own_words", "fresh"));
  ASSERT_TRUE(a.edit_text("own_words", add_line("more")));
  ASSERT_TRUE(a.set_int("k", 1));
  ASSERT_TRUE(a.edit_text("k", add_line("text now")));
  ASSERT_TRUE(a.flush());
  engine::FileSettings again = open();
  EXPECT_EQ(again.get_text("own_words"), "fresh\nmore");
  EXPECT_EQ(again.get_text("k"), "text now");
  EXPECT_EQ(again.get_int("k"), 0);
}

// What the other copy changed is counted, so that a screen can show it; this copy's own changes
// are not.
TEST_P(TwoCopies, TheChangesOfTheOtherCopyAreCountedOnceSeen) {
  engine::FileSettings a = open();
  engine::FileSettings b = open();
  ASSERT_TRUE(a.set_int("mine", 1));
  ASSERT_TRUE(a.flush());
  const std::uint64_t before = a.outside_changes();
  ASSERT_TRUE(a.set_int("mine", 2));
  ASSERT_TRUE(a.flush());
  EXPECT_EQ(a.outside_changes(), before);
  ASSERT_TRUE(b.edit_text("list", add_line("x")));
  ASSERT_TRUE(b.flush());
  ASSERT_TRUE(a.set_int("mine", 3));
  ASSERT_TRUE(a.flush());
  EXPECT_GT(a.outside_changes(), before);
  EXPECT_EQ(a.get_text("list"), "x");
}

INSTANTIATE_TEST_SUITE_P(Writes, TwoCopies, ::testing::Values(Writes::InCall, Writes::InBackground),
                         [](const ::testing::TestParamInfo<Writes>& info) {
                           return info.param == Writes::InCall ? std::string("InCall") : std::string("InBackground");
                         });

}  // namespace
}  // namespace vantrel::engine_test
