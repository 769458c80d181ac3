// Text settings: quoting in the file, round trips through the file store, a damaged text, the
// integer keys beside them untouched, and a key changing kind.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings.h"
#include "engine/settings_text.h"

namespace vantrel::engine_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace std::string_literals;

TEST(SettingTextQuoting, EveryTextSurvivesOnOneLine) {
  for (const std::string& text :
       {""s, "plain"s, "two\nlines"s, "quote \" and \\ backslash"s, "tab\tcr\r"s, "nul \0 bell \x07 del \x7F"s,
        "ünïcødé 中文 Русский"s, "\\u0041 is not an escape"s, "=#key=value"s}) {
    const std::string quoted = engine::quote_setting_text(text);
    // The file holds one setting per line, so a raw line end in the quoted form would cut the
    // value in two.
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    EXPECT_EQ(quoted.find('\r'), std::string::npos);
    EXPECT_EQ(quoted.front(), '"');
    EXPECT_EQ(engine::unquote_setting_text(quoted), text) << quoted;
  }
}

TEST(SettingTextQuoting, BrokenQuotingIsRefused) {
  for (const std::string& quoted : {""s, "\""s, "abc"s, "\"abc"s, "abc\""s, "\"a\"b\""s, "\"ends in \\\""s,
                                    "\"\\x41\""s, "\"\\u00\""s, "\"\\u00G1\""s, "\"\\u0100\""s}) {
    EXPECT_EQ(engine::unquote_setting_text(quoted), std::nullopt) << quoted;
  }
}

// Each test gets a folder of its own. Every open() builds a new store from the file, while
// warnings collects over all stores of a test; the callback holds this, so a store must not
// outlive the fixture.
class TextSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-texts-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the folder's name is taken from pattern only after
    // the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "settings").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  engine::FileSettings open() {
    return engine::FileSettings(path, [this](const std::string& w) { warnings.push_back(w); });
  }
  std::string contents() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir;
  std::string path;
  std::vector<std::string> warnings;
};

TEST_F(TextSettingsFile, TextsAndIntegersSurviveAReopenSideBySide) {
  {
    // This store is gone at the end of the block, so the later reads depend on what reached the
    // file.
    auto settings = open();
    ASSERT_TRUE(settings.set_int("number_players", 7));
    ASSERT_TRUE(settings.set_text("own_words", "Apfel\nBirne \"rot\"\n梨"));
    ASSERT_TRUE(settings.set_int("AudioSource_app", 1));
  }
  // The integer lines are as the older format wrote them.
  EXPECT_EQ(contents(), "number_players=7\nown_words=\"Apfel\\nBirne \\\"rot\\\"\\n梨\"\nAudioSource_app=1\n");
  auto again = open();
  EXPECT_EQ(again.get_text("own_words"), "Apfel\nBirne \"rot\"\n梨");
  EXPECT_EQ(again.get_int("number_players"), 7);
  EXPECT_EQ(again.get_int("AudioSource_app"), 1);
  EXPECT_EQ(again.get_text("missing"), "");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(TextSettingsFile, ADamagedTextReadsAsMissingWithOneWarningAndSparesTheRest) {
  // The temporary stream is closed at the end of this statement, before open() reads the file. The
  // text lacks its closing quote, and the damage must end with its line so that the third line is
  // still read.
  std::ofstream(path, std::ios::binary) << "number_players=4\nown_words=\"cut in the mid\nAudioSource_app=1\n";
  auto settings = open();
  EXPECT_EQ(settings.get_text("own_words"), "");
  EXPECT_EQ(settings.get_int("number_players"), 4);
  EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("line 2"));
  EXPECT_THAT(warnings[0], HasSubstr("own_words"));
}

TEST_F(TextSettingsFile, AKeyHoldsOneKindTheLastWrittenWins) {
  {
    auto settings = open();
    ASSERT_TRUE(settings.set_int("k", 3));
    ASSERT_TRUE(settings.set_text("k", "now a text"));
    // The text took the place of the 3, so the integer read gives 0 as for a missing key.
    EXPECT_EQ(settings.get_int("k"), 0);
  }
  EXPECT_EQ(open().get_text("k"), "now a text");
  {
    auto settings = open();
    ASSERT_TRUE(settings.set_int("k", 5));
    EXPECT_EQ(settings.get_text("k"), "");
  }
  // The change of kind must hold in the file too: after a reopen the key reads 5, and the earlier
  // text does not come back.
  auto last = open();
  EXPECT_EQ(last.get_int("k"), 5);
  EXPECT_EQ(last.get_text("k"), "");
  EXPECT_FALSE(last.set_text("bad key", "x"));
  EXPECT_FALSE(last.set_text("", "x"));
}

}  // namespace
}  // namespace vantrel::engine_test
