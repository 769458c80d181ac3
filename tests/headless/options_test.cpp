// The command line of vantrel-headless.

#include <gmock/gmock.h>

#include "frontends/headless/options.h"

namespace vantrel::headless_test {
namespace {

using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// Argument lists go through the headless command-line parser, and the tests check either the
// filled-in result or the refusal. This helper gives each call a fresh error object and copies its
// reason out only when the caller passes a string for it. An empty optional means the arguments
// were refused, so tests assert that a result exists before reading its fields.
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
  // Zero is a valid seed, so a separate flag is needed to tell a missing seed from a given 0.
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

TEST(OptionsTest, EveryOptionIsTaken) {
  // The values differ from one another, so one stored in the wrong field would show. The language
  // is kept as typed, and --version takes a value here instead of printing one.
  const auto line = parse({"--lang", "pt-BR", "--seed", "42", "--settings", "/tmp/s.txt", "--version", "1.2",
                           "--scene", "Word", "--version-url", "http://127.0.0.1:9/v", "--probe-url",
                           "http://127.0.0.1:9/p", "--list-words", "es", "game.txt"});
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
  // Help is also recognised after a script name.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"game.txt", "--help"}}) {
    const auto line = parse(args);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->help);
  }
  const auto line = parse({"-"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->script, "-");
  EXPECT_THAT(headless::kUsage, HasSubstr("--settings FILE"));
}

TEST(OptionsTest, SeedsAreWholeNumbersOverTheWholeRange) {
  // The upper value is 2^64 - 1, the largest a 64-bit unsigned integer can hold.
  for (const auto& [text, seed] : {std::pair{"0", 0ull}, std::pair{"18446744073709551615", 18446744073709551615ull}}) {
    const auto line = parse({"--seed", text});
    ASSERT_TRUE(line) << text;
    EXPECT_EQ(line->driver.seed, seed);
  }
}

TEST(OptionsTest, ABadSeedIsRefusedAndNamed) {
  // The whole text must be plain digits within range. Functions such as strtoull would skip the
  // space in " 1", accept "-1" by wrapping it, and stop quietly at the x in "12x". The last value
  // is one above the maximum.
  for (const char* bad : {"abc", "-1", "1.5", "", "12x", " 1", "18446744073709551616"}) {
    std::string reason;
    EXPECT_FALSE(parse({"--seed", bad}, &reason)) << "seed \"" << bad << "\"";
    EXPECT_THAT(reason, HasSubstr("--seed"));
    // The quotes keep even an empty seed visible in the message, as "".
    EXPECT_THAT(reason, HasSubstr(std::string("\"") + bad + "\""));
  }
}

TEST(OptionsTest, UnknownOptionsAreRefusedAndNamed) {
  // Option names are case-sensitive, and a value must be its own argument, so --lang=en counts as
  // an unknown name.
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
    // The option stands last, so nothing is left to serve as its value; the script name before it
    // must not be taken instead.
    EXPECT_FALSE(parse({"game.txt", option}, &reason)) << option;
    EXPECT_EQ(reason, std::string("option ") + option + " needs a value");
  }
}

TEST(OptionsTest, OnlyOneScriptIsTaken) {
  std::string reason;
  // The 1 belongs to --seed and is not counted as a script, so the clash is between a.txt and
  // b.txt.
  EXPECT_FALSE(parse({"a.txt", "--seed", "1", "b.txt"}, &reason));
  EXPECT_THAT(reason, HasSubstr("a.txt"));
  EXPECT_THAT(reason, HasSubstr("b.txt"));
  // A dash counts as a script even though it is also the default, so it clashes with an earlier
  // name.
  EXPECT_FALSE(parse({"a.txt", "-"}, &reason));
}

}  // namespace
}  // namespace vantrel::headless_test
