// Whole games played by the vantrel-headless program against the real scenes: a script piped in,
// the printed events checked.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/script.h"

namespace vantrel::game_tests {
namespace {

// The network addresses point at a closed local port, so the home screen's check fails at once.
constexpr const char* kOffline = " --version-url http://127.0.0.1:1/v --probe-url http://127.0.0.1:1/p";
constexpr const char* kFallback = "device language has no word list: dealing the English words";

struct DriverRun {
  int status = -1;
  std::vector<std::string> lines;
};

DriverRun run_driver(const std::string& args, const std::string& script) {
  // One file per run: tests may run in parallel processes.
  static int runs = 0;
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  const std::string out = ::testing::TempDir() + "headless_game_" + name + "_" + std::to_string(getpid()) + "_" +
                          std::to_string(runs++) + ".txt";
  const std::string command = std::string(VANTREL_HEADLESS_PATH) + " " + args + " - > " + out + " 2>&1";
  DriverRun run;
  FILE* pipe = popen(command.c_str(), "w");
  if (!pipe) {
    ADD_FAILURE() << "cannot start " << command;
    return run;
  }
  std::fputs(script.c_str(), pipe);
  run.status = pclose(pipe);
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  std::remove(out.c_str());
  return run;
}

// The entries of one language's list, as --list-words prints them.
std::vector<std::string> word_list(const std::string& lang) {
  const DriverRun run = run_driver("--list-words " + lang, "");
  std::vector<std::string> words;
  for (const std::string& line : run.lines) words.push_back(line.substr(line.find('\t') + 1));
  return words;
}

int count(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0,
          std::size_t to = std::string::npos) {
  to = std::min(to, lines.size());
  return static_cast<int>(std::count(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, to)),
                                     lines.begin() + static_cast<std::ptrdiff_t>(to), line));
}

int count_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

std::size_t find(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  return std::string::npos;
}

// One card, as a player deals it: the word is checked before the flip, the face after it.
const char* const kCard =
    "visible texto_palabra\n"
    "tap button_flip_card\n"
    "wait 0.6\n"
    "visible vantrel_icon\n"
    "tap button_left_card\n"
    "wait 0.6\n"
    "wait 4.1\n";

struct Game {
  unsigned seed;
  int players;  // 5 leaves the slider untouched
  const char* lang;
  const char* player_word;
  const char* list;  // the list the words come from
};

void PrintTo(const Game& g, std::ostream* os) { *os << g.lang << ", " << g.players << " players, seed " << g.seed; }

class HeadlessGame : public ::testing::TestWithParam<Game> {};

TEST_P(HeadlessGame, DealsEveryCardReplaysAndGoesHomeOnADoubleBack) {
  const Game g = GetParam();
  std::string script;
  if (g.players != 5) script += "slide OnValueChanged " + std::to_string(g.players) + "\n";
  script += "tap NextScene_word\nwait 2\n";
  for (int k = 0; k < g.players; ++k) script += kCard;
  script +=
      "visible replay\nvisible button_flip_card\ntap replay\nwait 2\nvisible button_flip_card\nback\nback\ncurrent\n";
  const DriverRun run =
      run_driver("--seed " + std::to_string(g.seed) + " --lang " + g.lang + " --scene Play" + kOffline, script);
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string>& out = run.lines;
  std::ostringstream all;
  for (const std::string& l : out) all << l << '\n';
  SCOPED_TRACE(all.str());

  const std::size_t game = find(out, "scene Word");
  const std::size_t replay = find(out, "scene Word", game + 1);
  ASSERT_NE(replay, std::string::npos);
  const std::string word_line = "number_player: " + std::string(g.player_word) + "  ";

  // Start-up: the index and the word of the language's list, then the counts. A language without
  // a list says first that it deals the English words.
  const bool fallback = std::string(g.lang) == "pl";
  const std::size_t first = game + 1 + (fallback ? 1 : 0);
  ASSERT_LT(first + 2, out.size());
  if (fallback) {
    EXPECT_EQ(out[game + 1], "log " + std::string(kFallback));
  }
  const std::vector<std::string> words = word_list(g.list);
  ASSERT_EQ(out[first].find_first_not_of("0123456789", 4), std::string::npos) << out[first];
  const std::size_t index = std::stoul(out[first].substr(4));
  ASSERT_LT(index, words.size());
  EXPECT_EQ(frontends::json_string(out[first + 1].substr(4)), words[index]);
  EXPECT_EQ(out[first + 2], g.players != 5 ? "log VARIABLE: 1" : "log VARIABLE: 0");
  EXPECT_EQ(count(out, "log total_players: " + std::to_string(g.players), game, replay), 1);
  const std::size_t turn_line = find(out, "log total_players: " + std::to_string(g.players), game) + 1;
  ASSERT_EQ(out[turn_line].rfind("log Random_vantrel", 0), 0u);
  const int turn = std::stoi(out[turn_line].substr(18));
  ASSERT_GE(turn, 1);
  ASSERT_LE(turn, g.players);

  // The cards: the word hidden before every flip, the icon on the Vantrel's card only.
  std::vector<std::string> faces;
  for (std::size_t i = game; i < replay; ++i) {
    if (out[i] == "visible texto_palabra yes") ADD_FAILURE() << "the word was readable before a flip";
    if (out[i].rfind("visible vantrel_icon ", 0) == 0) faces.push_back(out[i]);
  }
  ASSERT_EQ(static_cast<int>(faces.size()), g.players);
  for (int k = 1; k <= g.players; ++k) {
    EXPECT_EQ(faces[static_cast<std::size_t>(k - 1)],
              k == turn ? "visible vantrel_icon yes" : "visible vantrel_icon no")
        << "card " << k;
    if (k > 1) {
      EXPECT_EQ(count(out, "log " + word_line + std::to_string(k), game, replay), 1) << "card " << k;
    }
  }
  EXPECT_EQ(count(out, "log count_players" + std::to_string(turn), game, replay), 1);
  EXPECT_EQ(count(out, "sound next_sound play", game, replay), g.players);
  EXPECT_EQ(count(out, "sound flip_sound play", game, replay), g.players);
  EXPECT_EQ(count(out, "sound lock_sound play", game, replay), 1);
  EXPECT_EQ(count(out, "visible replay yes", game, replay), 1);
  EXPECT_EQ(count(out, "visible button_flip_card no", game, replay), 1) << "no flip control after the end";

  // The replay: the same players, a new deal, then the double back press.
  EXPECT_EQ(count(out, "log number_players: " + std::to_string(g.players), replay), 1);
  EXPECT_EQ(count(out, "log REEEEEEEEEESTART", replay), 1);
  EXPECT_EQ(count(out, "log total_players: " + std::to_string(g.players), replay), 1);
  EXPECT_EQ(count(out, "visible button_flip_card yes", replay), 1);
  EXPECT_EQ(count(out, "scene Main", replay), 1);
  EXPECT_EQ(out.back(), "current Main");
  EXPECT_EQ(count(out, "log " + std::string(kFallback)), fallback ? 2 : 0) << "once per game screen";
}

INSTANTIATE_TEST_SUITE_P(SeedsPlayersLanguages, HeadlessGame,
                         ::testing::Values(Game{1, 3, "en", "Player", "en"}, Game{7, 5, "es", "Jugador", "es"},
                                           Game{42, 4, "zh", "玩家", "zh"}, Game{5, 6, "pl", "Player", "en"},
                                           Game{9, 3, "ru", "игрок", "ru"}, Game{3, 8, "zh-Hans", "玩家", "zh-Hans"},
                                           Game{11, 4, "tr", "oyuncu", "tr"}));

// --list-words prints the list the game deals for that language, by the same table: every tag of
// Chinese deals the Chinese words in traditional characters; a language without a list is refused.
TEST(WordListing, ListsWhatTheGameDealsForEveryTag) {
  const std::vector<std::string> english = word_list("en");
  ASSERT_FALSE(english.empty());
  const std::vector<std::string> chinese = word_list("zh-Hant");
  ASSERT_EQ(chinese.size(), 409u);
  EXPECT_EQ(chinese.front(), "\"電腦\"");
  for (const char* tag : {"zh", "zh-TW", "zh-HK"}) EXPECT_EQ(word_list(tag), chinese) << tag;
  const std::vector<std::string> simplified = word_list("zh-Hans");
  ASSERT_EQ(simplified.size(), 409u);
  EXPECT_EQ(simplified.front(), "\"电脑\"");
  for (const char* tag : {"zh-CN", "zh-SG"}) EXPECT_EQ(word_list(tag), simplified) << tag;
  EXPECT_NE(word_list("es"), english);
  const DriverRun unsupported = run_driver("--list-words ja", "");
  EXPECT_NE(unsupported.status, 0);
  EXPECT_EQ(
      count(
          unsupported.lines,
          "vantrel-headless: no word list for the language \"ja\" (supported: en es de it fr ru ro tr uk pt zh ca zh-Hans)"),
      1);
}

TEST(HeadlessGameBackKey, PressesApartStayAndTheHintComesAndGoes) {
  const DriverRun run = run_driver(std::string("--seed 2 --scene Word") + kOffline,
                                   "back\nvisible text_back_button\nwait 1.5\nvisible text_back_button\nback\n"
                                   "wait 1.5\nback\ncurrent\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(count(run.lines, "visible text_back_button yes"), 1);
  EXPECT_EQ(count(run.lines, "visible text_back_button no"), 1);
  EXPECT_EQ(count(run.lines, "scene Main"), 0);
  EXPECT_EQ(run.lines.back(), "current Word");
}

}  // namespace
}  // namespace vantrel::game_tests

namespace vantrel::game_tests {
namespace {

// The own words through the driver program, as a script outside the project drives them: typed,
// refused, removed, dealt, and kept in the settings file across a restart.
TEST(HeadlessOwnWords, TypedRefusedRemovedDealtAndKept) {
  const std::string settings = ::testing::TempDir() + "headless_own_words_" + std::to_string(getpid());
  std::remove(settings.c_str());
  const DriverRun run = run_driver("--seed 3 --lang en --settings " + settings + " --scene Words" + kOffline,
                                   "type \"Lighthouse\"\ntap AddWord\ntype \"LIGHTHOUSE\"\ntap AddWord\n"
                                   "text words_message\ntype \"Bicycle\"\ntap AddWord\ntype \"Zebra\"\ntap AddWord\n"
                                   "tap RemoveWord_2\ntap UseOwnWords\nrestart\ntap NextScene_Play\nwait 0.5\n"
                                   "tap OpenWords\ntext own_word_1\ntext own_word_2\ntap NextScene_Play\nwait 0.5\n"
                                   "tap NextScene_word\ntext texto_palabra\n");
  std::remove(settings.c_str());
  ASSERT_EQ(run.status, 0);
  std::ostringstream all;
  for (const std::string& l : run.lines) all << l << '\n';
  EXPECT_EQ(count(run.lines, "text words_message \"That word is already in your list.\""), 1) << all.str();
  EXPECT_EQ(count(run.lines, "text own_word_1 \"Lighthouse\""), 1) << all.str();
  EXPECT_EQ(count(run.lines, "text own_word_2 \"Zebra\""), 1) << all.str();
  const bool own =
      count(run.lines, "text texto_palabra \"Lighthouse\"") + count(run.lines, "text texto_palabra \"Zebra\"") == 1;
  EXPECT_TRUE(own) << all.str();
}

TEST(HeadlessOwnWords, TypingWithoutAFocusedFieldIsALineError) {
  const DriverRun run = run_driver("--seed 3 --scene Play" + std::string(kOffline), "wait 0.5\ntype \"word\"\n");
  EXPECT_EQ(WEXITSTATUS(run.status), 2);
  std::ostringstream all;
  for (const std::string& l : run.lines) all << l << '\n';
  EXPECT_NE(all.str().find("driver: line 2: no text field has the focus"), std::string::npos) << all.str();
}

}  // namespace
}  // namespace vantrel::game_tests

namespace vantrel::game_tests {
namespace {

// A hosted round through the driver program, as a script outside the project drives it: names
// typed and switched on, two Vantrels chosen, a game dealt by name, the vote to its end, the
// scores, kept in the settings file across a restart. A script cannot branch, so a first run with
// a copy of the settings shows whose cards are the Vantrels', and the second, dealt alike from the
// same seed and settings, votes out two others: four left, two of them Vantrels, who win.
TEST(HeadlessHostedRound, NamesVoteAndScoresThroughTheDriver) {
  const std::string settings = ::testing::TempDir() + "headless_hosted_" + std::to_string(getpid());
  const std::string copy = settings + "_copy";
  std::remove(settings.c_str());
  const std::vector<std::string> names{"Ana", "Bo", "Cy", "Di", "Ed", "Flo"};
  std::string setup = "wait 0.5\ntap OpenPlayers\n";
  for (const std::string& name : names) setup += "type \"" + name + "\"\ntap AddName\n";
  // Six names allow two Vantrels.
  setup += "tap UseNames\ntap NextScene_Play\nwait 0.5\ntap VantrelsPlus\n";
  ASSERT_EQ(run_driver("--seed 5 --lang en --settings " + settings + " --scene Play" + kOffline, setup).status, 0);
  std::filesystem::copy_file(settings, copy, std::filesystem::copy_options::overwrite_existing);

  std::string deal = "wait 0.5\ntext mitexto\ntext vantrels_text\ntap NextScene_word\nwait 2\n";
  for (std::size_t card = 1; card <= names.size(); ++card)
    deal += "tap button_flip_card\nwait 0.6\ntap button_left_card\nwait 4.6\n";
  deal += "wait 1\ntext first_speaker\n";
  const std::string args = "--seed 5 --lang en --scene Play" + std::string(kOffline) + " --settings ";
  const DriverRun first = run_driver(args + settings, deal);
  ASSERT_EQ(first.status, 0);
  std::ostringstream all;
  for (const std::string& l : first.lines) all << l << '\n';
  EXPECT_EQ(count(first.lines, "text mitexto \"6\""), 1) << all.str();
  EXPECT_EQ(count(first.lines, "text vantrels_text \"2\""), 1) << all.str();
  EXPECT_EQ(count(first.lines, "log number_player: Flo"), 1) << all.str();
  std::vector<int> vantrels;
  for (const std::string& l : first.lines) {
    if (l.rfind("log Random_vantrel", 0) == 0) vantrels.push_back(std::stoi(l.substr(18)));
  }
  ASSERT_EQ(vantrels.size(), 2u) << all.str();
  std::vector<int> others;
  for (int p = 1; p <= 6; ++p) {
    if (std::find(vantrels.begin(), vantrels.end(), p) == vantrels.end()) others.push_back(p);
  }

  std::string vote = "tap Vote\n";
  for (int k = 0; k < 2; ++k)
    vote += "tap VoteFor_" + std::to_string(others[k]) + "\ntap VoteConfirm\ntext vote_result\n";
  vote += "text round_result\ntap VoteClose\ntap Scores\nwait 0.5\n";
  for (int k = 1; k <= 6; ++k) vote += "text score_" + std::to_string(k) + "\n";
  vote += "restart\nwait 0.5\ntap Scores\nwait 0.5\ntext score_" + std::to_string(vantrels[0]) + "\n";
  const DriverRun second = run_driver(args + copy, deal + vote);
  std::remove(settings.c_str());
  std::remove(copy.c_str());
  std::ostringstream out;
  for (const std::string& l : second.lines) out << l << '\n';
  ASSERT_EQ(second.status, 0) << out.str();
  EXPECT_EQ(count_prefix(second.lines, "log Random_vantrel"), 2) << "dealt alike\n" << out.str();
  for (int k = 0; k < 2; ++k) {
    const std::string& name = names[static_cast<std::size_t>(others[k] - 1)];
    EXPECT_EQ(count(second.lines, "log vote out: " + std::to_string(others[k]) + " not a Vantrel"), 1) << out.str();
    EXPECT_EQ(count(second.lines, "text vote_result \"" + name + " was not a Vantrel.\""), 1) << out.str();
  }
  EXPECT_EQ(count(second.lines, "log round won by the Vantrels"), 1) << out.str();
  EXPECT_EQ(count(second.lines, "text round_result \"The Vantrels win!\""), 1) << out.str();
  for (int p = 1; p <= 6; ++p) {
    const bool vantrel = std::find(vantrels.begin(), vantrels.end(), p) != vantrels.end();
    const std::string line = "text score_" + std::to_string(p) + " \"" + names[static_cast<std::size_t>(p - 1)] + ": " +
                             (vantrel ? "2" : "0") + "\"";
    EXPECT_EQ(count(second.lines, line), p == vantrels[0] ? 2 : 1) << line << "\n" << out.str();
  }
}

}  // namespace
}  // namespace vantrel::game_tests
