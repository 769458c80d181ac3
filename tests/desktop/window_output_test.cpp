// What a launch of the window writes on the terminal: the game's diagnostic log (the secret word,
// the Vantrel's turn) only when asked for, with --debug or VANTREL_DEBUG; what the user must hear
// of (a settings file that cannot be read) always.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace vantrel::desktop {
namespace {

namespace fs = testing::fs;
using testing::Outcome;
using testing::WindowTest;

// To the first card, turned.
constexpr const char* kToACard = R"(wait 0.5
tap NextScene_Play
wait 1
tap NextScene_word
wait 2
tap button_flip_card
wait 1
)";

bool has_log_line(const std::string& text) {
  return text.rfind("log ", 0) == 0 || text.find("\nlog ") != std::string::npos || text.rfind("error ", 0) == 0 ||
         text.find("\nerror ") != std::string::npos;
}

TEST_F(WindowTest, TheGamesLogIsWrittenOnlyWhenAskedFor) {
  // The word this seed deals first, as the script reads it.
  fs::remove(dir_ / "settings");
  const Outcome asked =
      run(std::string(kToACard) + "text texto_palabra\n", {"--debug", "--screenshot", (dir_ / "a.png").string()});
  ASSERT_EQ(asked.status, 0) << asked.err;
  const std::string prefix = "text texto_palabra \"";
  const std::size_t at = asked.out.find(prefix);
  ASSERT_NE(at, std::string::npos) << asked.out;
  const std::size_t from = at + prefix.size();
  const std::string word = asked.out.substr(from, asked.out.find('"', from) - from);
  ASSERT_FALSE(word.empty());

  const struct {
    const char* what;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool logged;
  } cases[] = {
      {"neither", {}, {}, false},
      {"--debug", {"--debug"}, {}, true},
      {"VANTREL_DEBUG=1", {}, {{"VANTREL_DEBUG", "1"}}, true},
      {"VANTREL_DEBUG=0", {}, {{"VANTREL_DEBUG", "0"}}, false},
      {"VANTREL_DEBUG empty", {}, {{"VANTREL_DEBUG", ""}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--screenshot", (dir_ / "b.png").string()});
    // Each launch on a new device: a word once dealt is not dealt again from the same settings.
    fs::remove(dir_ / "settings");
    const Outcome o = run(kToACard, args, c.env);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string all = o.out + o.err;
    EXPECT_EQ(has_log_line(all), c.logged) << all;
    EXPECT_EQ(all.find("Random_vantrel") != std::string::npos, c.logged) << all;
    EXPECT_EQ(all.find(word) != std::string::npos, c.logged) << "the secret word \"" << word << "\":\n" << all;
    if (!c.logged) {
      EXPECT_EQ(all, "") << "a launch that goes well says nothing";
    }
  }
}

// A settings file that cannot be read is the user's to know of (changes are kept in memory only):
// said without --debug, and nothing of the game's log with it.
TEST_F(WindowTest, ASettingsFileThatCannotBeReadIsSaidWithoutTheLog) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Outcome o = run(kToACard, {"--settings", fifo.string(), "--screenshot", (dir_ / "c.png").string()});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.err.find("vantrel: "), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(fifo.string()), std::string::npos) << o.err;
  EXPECT_FALSE(has_log_line(o.out + o.err)) << o.err;
}

}  // namespace
}  // namespace vantrel::desktop
