// The command line of vantrel-headless.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "frontends/common/script.h"
#include "frontends/headless/options.h"

namespace vantrel::headless_test {
namespace {

using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// Parses the arguments without the program name. The result is empty when they are refused, and
// the reason is copied out only if the caller asks for it.
std::optional<headless::CommandLine> parse(const Args& args, std::string* reason = nullptr) {
  headless::OptionsError error;
  auto line = headless::parse_command_line(args, error);
  if (reason) *reason = error.reason;
  return line;
}

TEST(OptionsTest, NoArgumentsGiveTheDefaults) {
  const auto line = parse({});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->driver.lang, "en");
  // Tells a missing --seed from one that was given, even as 0.
  EXPECT_FALSE(line->seed_given);
  EXPECT_EQ(line->driver.settings_path, "");
  EXPECT_EQ(line->driver.version, "");
  EXPECT_EQ(line->driver.scene, "");
  EXPECT_EQ(line->script, "-");
  EXPECT_EQ(line->version_url, "");
  EXPECT_EQ(line->probe_url, "");
  EXPECT_EQ(line->list_words, "");
  EXPECT_FALSE(line->help);
}

// A value is the argument after its option, and the one argument that belongs to no option is the
// script.
TEST(OptionsTest, EveryOptionIsTaken) {
  const auto line = parse({"--lang", "pt-BR", "--seed", "42", "--settings", "/tmp/s.txt", "--version", "1.2", "--scene",
                           "Word", "--version-url", "http://127.0.0.1:9/v", "--probe-url", "http://127.0.0.1:9/p",
                           "--list-words", "es", "game.txt"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->driver.lang, "pt-BR");
  EXPECT_TRUE(line->seed_given);
  EXPECT_EQ(line->driver.seed, 42u);
  EXPECT_EQ(line->driver.settings_path, "/tmp/s.txt");
  EXPECT_EQ(line->driver.version, "1.2");
  EXPECT_EQ(line->driver.scene, "Word");
  EXPECT_EQ(line->version_url, "http://127.0.0.1:9/v");
  EXPECT_EQ(line->probe_url, "http://127.0.0.1:9/p");
  EXPECT_EQ(line->list_words, "es");
  EXPECT_EQ(line->script, "game.txt");
}

TEST(OptionsTest, HelpAndTheStandardInputScript) {
  // Help is recognised after a script name as well as on its own.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"game.txt", "--help"}}) {
    const auto line = parse(args);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->help);
  }
  // A lone dash is a script name, not an unknown option.
  const auto line = parse({"-"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->script, "-");
  EXPECT_THAT(headless::usage(), HasSubstr("--settings FILE"));
}

TEST(OptionsTest, SeedsAreWholeNumbersOverTheWholeRange) {
  // The two ends of an unsigned 64-bit number: 0 and 2^64 - 1.
  for (const auto& [text, seed] : {std::pair{"0", 0ull}, std::pair{"18446744073709551615", 18446744073709551615ull}}) {
    const auto line = parse({"--seed", text});
    ASSERT_TRUE(line) << text;
    EXPECT_EQ(line->driver.seed, seed);
  }
}

TEST(OptionsTest, ABadSeedIsRefusedAndNamed) {
  // The last value is 2^64, one more than fits. " 1" and "-1" are here because strtoull would
  // accept both, so a parser that relied on it alone would let them through. The empty string is a
  // value that was given, which is a different error from a missing one.
  for (const char* bad : {"abc", "-1", "1.5", "", "12x", " 1", "18446744073709551616"}) {
    std::string reason;
    EXPECT_FALSE(parse({"--seed", bad}, &reason)) << "seed \"" << bad << "\"";
    EXPECT_THAT(reason, HasSubstr("--seed"));
    EXPECT_THAT(reason, HasSubstr(std::string("\"") + bad + "\""));
  }
}

TEST(OptionsTest, UnknownOptionsAreRefusedAndNamed) {
  // Option names are case-sensitive, and a value joined with "=" is not split off: "--lang=en" is
  // reported whole.
  for (const char* bad : {"--speed", "-x", "--LANG", "--lang=en"}) {
    std::string reason;
    EXPECT_FALSE(parse({bad}, &reason)) << bad;
    EXPECT_EQ(reason, std::string("unknown option ") + bad);
  }
}

TEST(OptionsTest, AnOptionWithoutItsValueIsRefused) {
  for (const char* option :
       {"--lang", "--seed", "--settings", "--version", "--scene", "--version-url", "--probe-url", "--list-words"}) {
    std::string reason;
    // The option comes last, so nothing is left to be its value; the script name before it is not
    // used instead.
    EXPECT_FALSE(parse({"game.txt", option}, &reason)) << option;
    EXPECT_EQ(reason, std::string("option ") + option + " needs a value");
  }
}

TEST(OptionsTest, OnlyOneScriptIsTaken) {
  std::string reason;
  // The "1" belongs to --seed, which leaves a.txt and b.txt as two scripts. The message must name
  // both.
  EXPECT_FALSE(parse({"a.txt", "--seed", "1", "b.txt"}, &reason));
  EXPECT_THAT(reason, HasSubstr("a.txt"));
  EXPECT_THAT(reason, HasSubstr("b.txt"));
  // The dash counts as a script here too, so it cannot follow a file name.
  EXPECT_FALSE(parse({"a.txt", "-"}, &reason));
}

// The --help of the driver is made from the script parser's own table: every command is listed
// with its arguments, and written as listed it parses as that command.
TEST(OptionsTest, HelpListsEveryCommandTheScriptParserKnows) {
  const std::string help = headless::usage();
  std::set<frontends::Command::Kind> kinds;
  for (const frontends::CommandForm& form : frontends::command_forms()) {
    const std::string word(form.word);
    const std::string term = form.arguments.empty() ? word : word + " " + std::string(form.arguments);
    // The line break and indent in front, and the space behind, tie the match to a whole entry at
    // the start of a line, so a longer command or a mention within a description does not count.
    EXPECT_THAT(help, HasSubstr("\n  " + term + " ")) << word;
    // Builds the shortest valid call: names first, then numbers, then a quoted text. A form with
    // one name and one number becomes the word followed by "x 1".
    std::string line = word;
    for (int i = 0; i < form.names; ++i) line += " x";
    for (int i = 0; i < form.numbers; ++i) line += " 1";
    if (form.json_text) line += " \"x\"";
    const frontends::ParsedLine parsed = frontends::parse_line(line);
    const auto* command = std::get_if<std::optional<frontends::Command>>(&parsed);
    // Two things can go wrong: the parser returned its other alternative, which makes the pointer
    // null, or the optional holds no command.
    ASSERT_TRUE(command && *command) << line;
    EXPECT_EQ((*command)->kind, form.kind) << line;
    kinds.insert(form.kind);
  }
  // A set drops repeats, so fewer kinds than forms means that two forms share a kind.
  EXPECT_EQ(kinds.size(), frontends::command_forms().size()) << "two forms of one command";
  // Names a few commands outright, because the loop above would pass on an empty table.
  for (const char* word : {"press", "release", "type", "touch", "dump"})
    EXPECT_THAT(help, HasSubstr("\n  " + std::string(word)));
}

// Returns an empty string if the file cannot be opened, which the calling test checks before it
// uses the text.
std::string readme() {
  std::ifstream in(VANTREL_SOURCE_DIR "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of the README's code block that follows `heading`.
std::vector<std::string> readme_block(const std::string& text, const std::string& heading) {
  std::vector<std::string> lines;
  // If the heading is missing, find returns npos and substr throws std::out_of_range, so the test
  // fails instead of reading some other block.
  std::istringstream in(text.substr(text.find(heading)));
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // The first fence opens the block and the second ends it. Text between the heading and the
    // first fence is skipped; a heading that starts with the fence itself opens the block on its
    // first line.
    if (line.rfind("```", 0) == 0) {
      if (inside) break;
      inside = true;
    } else if (inside) {
      lines.push_back(line);
    }
  }
  return lines;
}

// Collects the first group of the pattern from the lines that match. Other lines are passed over
// and repeats merge, so neither order nor count matters to the comparison.
std::set<std::string> matches(const std::vector<std::string>& lines, const std::regex& pattern) {
  std::set<std::string> found;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_search(line, m, pattern)) found.insert(m[1]);
  }
  return found;
}

TEST(OptionsTest, TheReadmeDocumentsEveryCommandAndOptionOfTheDriver) {
  const std::string text = readme();
  ASSERT_FALSE(text.empty()) << "no README.md in " VANTREL_SOURCE_DIR;
  std::set<std::string> commands;
  for (const frontends::CommandForm& form : frontends::command_forms()) commands.emplace(form.word);
  // Equal sets work in both directions: a command missing from the README fails, and so does one
  // listed there that the parser does not know.
  EXPECT_EQ(matches(readme_block(text, "Commands (`#` starts a comment):"), std::regex("^([a-z]+)")), commands);

  std::istringstream help(headless::usage());
  std::vector<std::string> help_lines;
  for (std::string line; std::getline(help, line);) help_lines.push_back(line);
  // Takes long options at the start of an indented line only, so an option mentioned within a
  // description is not counted.
  const std::regex option("^  (--[a-z-]+)");
  const std::set<std::string> options = matches(help_lines, option);
  EXPECT_EQ(matches(readme_block(text, "```\nvantrel-headless [options]"), option), options);
  // Two empty sets would also be equal. Nine is the eight options that take a value plus --help.
  EXPECT_GE(options.size(), 9u);
}

}  // namespace
}  // namespace vantrel::headless_test
