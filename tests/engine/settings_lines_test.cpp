// A rewrite of the settings file keeps what it does not understand: comments, unknown keys,
// values it cannot parse, a byte-order mark and line ends of another system stay byte for byte;
// only the line of a changed key is replaced, or a line added for a new one.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings.h"
#include "settings_folder.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsLinesTest : public ::testing::Test {
 protected:
  void write(const std::string& contents) const { std::ofstream(path, std::ios::binary) << contents; }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testing::SettingsFolder folder{"lines"};
  const fs::path& dir = folder.dir;
  std::string path = folder.path;  // a test may point it elsewhere
};

struct KeptCase {
  const char* what;
  std::string before;
  std::string after;  // once number_players is set to 6
};

TEST_F(SettingsLinesTest, EveryLineButTheChangedKeysIsWrittenBackAsItWas) {
  const KeptCase cases[] = {
      {"comments and blank lines", "# mine\n\nnumber_players=4\n  # indented\n",
       "# mine\n\nnumber_players=6\n  # indented\n"},
      {"unknown keys keep their place", "zeta=1\nnumber_players=4\nalpha=\"x\"\n",
       "zeta=1\nnumber_players=6\nalpha=\"x\"\n"},
      {"values that do not parse", "timer_seconds=60.5\nlanguage_choice=0x3\nown_words=\"abc\n",
       "timer_seconds=60.5\nlanguage_choice=0x3\nown_words=\"abc\nnumber_players=6\n"},
      {"a line without '=' and no final line end", "AudioSource_app=1\nnot a setting",
       "AudioSource_app=1\nnot a setting\nnumber_players=6\n"},
      {"line ends of another system", "AudioSource_app=1\r\nnumber_players=4\r\n",
       "AudioSource_app=1\r\nnumber_players=6\r\n"},
      {"a byte-order mark", "\xEF\xBB\xBFnumber_players=4\nAudioSource_app=1\n",
       "\xEF\xBB\xBFnumber_players=6\nAudioSource_app=1\n"},
      {"the last of two lines of a key is the one that counts", "number_players=3\nx=1\nnumber_players=4\n",
       "number_players=3\nx=1\nnumber_players=6\n"},
      {"a key that was a text", "number_players=\"five\"\n", "number_players=6\n"},
      {"a NUL and bytes that are no UTF-8", "\x00\xFF junk\nnumber_players=4\n"s, "\x00\xFF junk\nnumber_players=6\n"s},
      {"an empty file", "", "number_players=6\n"},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.before);
    {
      engine::FileSettings settings(path, nullptr);
      ASSERT_TRUE(settings.set_int("number_players", 6));
    }
    EXPECT_EQ(read(), c.after);
  }
}

// The first line after a byte-order mark is a setting like any other; what cannot be read is
// said at every start while it is there, and read as its default.
TEST_F(SettingsLinesTest, WhatIsKeptIsReadAsBefore) {
  write(
      "\xEF\xBB\xBF"
      "AudioSource_app=1\ntimer_seconds=60.5\n");
  std::vector<std::string> warnings;
  for (int start = 0; start < 2; ++start) {
    engine::FileSettings settings(path, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
    EXPECT_EQ(settings.get_int("timer_seconds"), 0);
    ASSERT_TRUE(settings.set_int("language_choice", 3 + start));
  }
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[1], ::testing::HasSubstr("line 2: the value of timer_seconds"));
  EXPECT_EQ(read(),
            "\xEF\xBB\xBF"
            "AudioSource_app=1\ntimer_seconds=60.5\nlanguage_choice=4\n");

  // Setting the key of a damaged line adds the value after it: the last line that can be read
  // counts, and the damaged one is still there to be seen.
  engine::FileSettings settings(path, nullptr);
  ASSERT_TRUE(settings.set_int("timer_seconds", 90));
  EXPECT_EQ(engine::FileSettings(path, nullptr).get_int("timer_seconds"), 90);
  EXPECT_THAT(read(), ::testing::HasSubstr("timer_seconds=60.5\n"));
}

}  // namespace
}  // namespace vantrel::engine_test
