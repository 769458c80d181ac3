// The driver's `type TEXT` command: its JSON string, escapes and what may follow it.

#include <gmock/gmock.h>

#include "frontends/common/script.h"

namespace vantrel::frontends_test {
namespace {

using frontends::Command;
using frontends::ParseError;

// Each line must parse to a command of kind Type whose name holds the decoded text. Spaces around
// the word and the string, a comment after the string and a trailing carriage return are dropped,
// while spaces inside the string stay.
TEST(TypeCommandTest, TheTextIsOneJsonString) {
  // The surrogate case works out as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is the four
  // bytes F0 9F 98 80 in UTF-8.
  const std::pair<const char*, std::string> cases[] = {
      {R"(type "apple")", "apple"},
      {R"(type "two words")", "two words"},
      {R"(type "C# # not a comment")", "C# # not a comment"},  // '#' inside the string is text
      {R"(type "x"   # a comment after it)", "x"},
      {R"(  type   "x"  )", "x"},
      {R"(type "")", ""},
      {R"(type "quote \" backslash \\ slash \/")", "quote \" backslash \\ slash /"},
      {R"(type "\n\t\r\b\f")", "\n\t\r\b\f"},
      {R"(type "\u00e9\u00C9 \u4e2d")", "\xC3\xA9\xC3\x89 \xE4\xB8\xAD"},
      {R"(type "\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
      {"type \"\xC3\xBC\xE6\x96\x87\"", "\xC3\xBC\xE6\x96\x87"},  // UTF-8 as it is
      {"type \"x\"\r", "x"},
  };
  for (const auto& [line, text] : cases) {
    const auto parsed = frontends::parse_line(line);
    ASSERT_TRUE(std::holds_alternative<std::optional<Command>>(parsed))
        << line << ": " << std::get<ParseError>(parsed).reason;
    const auto& command = std::get<std::optional<Command>>(parsed);
    // An empty optional means the line held no command, so the test stops here before the checks
    // below dereference it.
    ASSERT_TRUE(command) << line;
    EXPECT_EQ(command->kind, Command::Kind::Type) << line;
    EXPECT_EQ(command->name, text) << line;
  }
}

TEST(TypeCommandTest, ABrokenStringIsRefusedWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"type", "type takes one JSON string"},
      {"type apple", "type takes one JSON string"},
      {R"(type "open)", "no closing"},
      {R"(type "a" "b")", "nothing after it"},
      {R"(type "a" b)", "nothing after it"},
      {R"(type "\x41")", "unknown escape"},
      {R"(type "\u12")", "four hexadecimal digits"},
      {R"(type "\u12G4")", "four hexadecimal digits"},
      {R"(type "\ud83d")", "low one after it"},
      {R"(type "\ud83dx")", "low one after it"},
      {R"(type "\ude00")", "without a high one"},
      {"type \"tab\tinside\"", "raw control character"},
  };
  for (const auto& [line, reason] : cases) {
    const auto parsed = frontends::parse_line(line);
    ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << line;
    EXPECT_THAT(std::get<ParseError>(parsed).reason, ::testing::HasSubstr(reason)) << line;
  }
}

// The word begins with the letters of type and a valid string follows, so matching by prefix alone
// would accept it.
TEST(TypeCommandTest, OnlyTheWordTypeStartsIt) {
  const auto parsed = frontends::parse_line("typed \"x\"");
  ASSERT_TRUE(std::holds_alternative<ParseError>(parsed));
  EXPECT_THAT(std::get<ParseError>(parsed).reason, ::testing::HasSubstr("unknown command \"typed\""));
}

}  // namespace
}  // namespace vantrel::frontends_test
