// The driver's command language and its JSON strings.

#include <gmock/gmock.h>

#include "frontends/common/script.h"

namespace vantrel::frontends_test {
namespace {

using frontends::Command;
using frontends::ParseError;
using Kind = Command::Kind;

// One line and the command expected from it. What a holds depends on the kind: a time in seconds,
// the slider's value or the x of a point, with its y in b. Parts a command has no use for keep
// their defaults: an empty name, 0 in b and a sixtieth in a.
struct Good {
  const char* line;
  Kind kind;
  std::string name;
  double a;
  double b;
};

TEST(ScriptParserTest, EveryCommandParsesWithItsArguments) {
  // A bare "frame" lasts this long. Commands without a number, such as "tap" or "back", carry the
  // same value, so finding it in a does not mean that the line gave a time.
  const double frame = 1.0 / 60;
  // Both ends of the time range, 0 and 3600, are accepted, and points and slider values may be
  // negative. A # starts a comment even in the middle of a word: "tap replay#no space" leaves "tap
  // replay".
  const Good cases[] = {
      {"frame", Kind::Frame, "", frame, 0},
      {"frame 0.5", Kind::Frame, "", 0.5, 0},
      {"frame 0", Kind::Frame, "", 0, 0},
      {"frame 1e-3", Kind::Frame, "", 0.001, 0},
      {"wait 2.6", Kind::Wait, "", 2.6, 0},
      {"wait 0", Kind::Wait, "", 0, 0},
      {"wait 3600", Kind::Wait, "", 3600, 0},
      {"frame 3600", Kind::Frame, "", 3600, 0},
      {"tap replay", Kind::Tap, "replay", frame, 0},
      {"slide slider 7", Kind::Slide, "slider", 7, 0},
      {"slide slider -3.5", Kind::Slide, "slider", -3.5, 0},
      {"back", Kind::Back, "", frame, 0},
      {"touch 540 960", Kind::Touch, "", 540, 960},
      {"touch -1 2000.5", Kind::Touch, "", -1, 2000.5},
      {"press 540 960", Kind::Press, "", 540, 960},
      {"release 0.5 -20", Kind::Release, "", 0.5, -20},
      {"lang zh-Hant", Kind::Lang, "zh-Hant", frame, 0},
      {"restart", Kind::Restart, "", frame, 0},
      {"current", Kind::Current, "", frame, 0},
      {"visible card_face", Kind::Visible, "card_face", frame, 0},
      {"text texto_palabra", Kind::Text, "texto_palabra", frame, 0},
      {"dump", Kind::Dump, "", frame, 0},
      // Spacing, comments and line ends.
      {"  tap \t replay  ", Kind::Tap, "replay", frame, 0},
      {"tap replay # the replay button", Kind::Tap, "replay", frame, 0},
      {"tap replay#no space", Kind::Tap, "replay", frame, 0},
      {"wait 1\r", Kind::Wait, "", 1, 0},
  };
  for (const Good& c : cases) {
    const frontends::ParsedLine parsed = frontends::parse_line(c.line);
    // A parsed line is either an error or an optional command. The pointer is null for an error,
    // and the optional behind it is empty for a line without a command, so both are checked before
    // the fields are read.
    const auto* command = std::get_if<std::optional<Command>>(&parsed);
    ASSERT_TRUE(command && *command) << "line \"" << c.line << "\"";
    EXPECT_EQ((*command)->kind, c.kind) << c.line;
    EXPECT_EQ((*command)->name, c.name) << c.line;
    EXPECT_DOUBLE_EQ((*command)->a, c.a) << c.line;
    EXPECT_DOUBLE_EQ((*command)->b, c.b) << c.line;
  }
}

TEST(ScriptParserTest, BlankAndCommentLinesAreNoCommand) {
  for (const char* line : {"", "   ", "\t", "\r", "# a comment", "   # indented", "#tap replay"}) {
    const frontends::ParsedLine parsed = frontends::parse_line(line);
    const auto* command = std::get_if<std::optional<Command>>(&parsed);
    // Such a line is no error, yet it holds no command. A lone carriage return is what an empty
    // line of a script with CRLF ends leaves, as the script sources keep that character.
    ASSERT_NE(command, nullptr) << "line \"" << line << "\"";
    EXPECT_FALSE(command->has_value()) << "line \"" << line << "\"";
  }
}

TEST(ScriptParserTest, BadLinesAreErrorsThatSayWhy) {
  // A bare "frame" is allowed, but the message for two arguments still says it takes 1. For "touch
  // 1 y" the reason names the argument that failed, not the whole line. "1e999" does not fit a
  // double and so is no number, while "1.7e308" does fit and is refused as too long.
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "unknown command \"jump\""},
      {"Tap replay", "unknown command \"Tap\""},
      {"frame 1 2", "frame takes 1 argument(s), got 2"},
      {"wait", "wait takes 1 argument(s), got 0"},
      {"wait 1 2", "wait takes 1 argument(s), got 2"},
      {"tap", "tap takes 1 argument(s), got 0"},
      {"tap a b", "tap takes 1 argument(s), got 2"},
      {"slide count", "slide takes 2 argument(s), got 1"},
      {"slide count 1 2", "slide takes 2 argument(s), got 3"},
      {"back now", "back takes 0 argument(s), got 1"},
      {"touch 1", "touch takes 2 argument(s), got 1"},
      {"touch 1 2 3", "touch takes 2 argument(s), got 3"},
      {"press 1", "press takes 2 argument(s), got 1"},
      {"release", "release takes 2 argument(s), got 0"},
      {"lang", "lang takes 1 argument(s), got 0"},
      {"lang en fr", "lang takes 1 argument(s), got 2"},
      {"restart now", "restart takes 0 argument(s), got 1"},
      {"current scene", "current takes 0 argument(s), got 1"},
      {"visible", "visible takes 1 argument(s), got 0"},
      {"text a b", "text takes 1 argument(s), got 2"},
      {"dump all", "dump takes 0 argument(s), got 1"},
      {"wait abc", "\"abc\" is not a number"},
      {"frame 1s", "\"1s\" is not a number"},
      {"frame 1,5", "\"1,5\" is not a number"},
      {"slide count seven", "\"seven\" is not a number"},
      {"touch 1 y", "\"y\" is not a number"},
      {"wait nan", "\"nan\" is not a number"},
      {"wait inf", "\"inf\" is not a number"},
      {"wait 1e999", "\"1e999\" is not a number"},
      {"frame -0.1", "a time cannot be negative"},
      {"wait -1", "a time cannot be negative"},
      {"wait 3600.001", "a time cannot be longer than 3600 seconds"},
      {"wait 1e12", "a time cannot be longer than 3600 seconds"},
      {"wait 1e19", "a time cannot be longer than 3600 seconds"},
      {"wait 1.7e308", "a time cannot be longer than 3600 seconds"},
      {"frame 3601", "a time cannot be longer than 3600 seconds"},
      {"frame 1e19", "a time cannot be longer than 3600 seconds"},
  };
  for (const auto& [line, reason] : cases) {
    const frontends::ParsedLine parsed = frontends::parse_line(line);
    const auto* error = std::get_if<ParseError>(&parsed);
    ASSERT_NE(error, nullptr) << "line \"" << line << "\"";
    EXPECT_EQ(error->reason, reason) << "line \"" << line << "\"";
  }
}

TEST(JsonStringTest, TextsBecomeJsonStringLiterals) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"line\nbreak\ttab\rreturn", R"("line\nbreak\ttab\rreturn")"},
      {std::string("nul\0one\x01", 8), R"("nul\u0000one\u0001")"},
      {"del\x7F\x1B", R"("del\u007F\u001B")"},
      // Invisible format characters are shown, so a reader sees them.
      {"a\u200Bb", R"("a\u200Bb")"},
      {"\u200C\u200D\u200E\u200F", R"("\u200C\u200D\u200E\u200F")"},
      {"\u2028\u2029", R"("\u2028\u2029")"},
      {"\u2060x\uFEFF", R"("\u2060x\uFEFF")"},
      // Visible text stays as it is, in UTF-8.
      {"\u0418\u0433\u0440\u043E\u043A", "\"\u0418\u0433\u0440\u043E\u043A\""},
      {"\u73A9\u5BB6\uFF01", "\"\u73A9\u5BB6\uFF01\""},
      {"caf\u00E9 \u2014 \u2026 \u201Cq\u201D", "\"caf\u00E9 \u2014 \u2026 \u201Cq\u201D\""},
      // Bytes that only look like the start of such a character pass one by one: the NUL among
      // them is shown, not taken for part of a zero-width space.
      {std::string("\xE2\0\x8B", 3), "\"\xE2\\u0000\x8B\""},
      {std::string("\xE2\x80\n", 3), "\"\xE2\x80\\n\""},
      {"\xE2\x80", "\"\xE2\x80\""},
      {"\xE2\x8B\x80\x8B", "\"\xE2\x8B\x80\x8B\""},  // U+22C0 and a stray byte: visible, kept
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(frontends::json_string(text), json);
}

}  // namespace
}  // namespace vantrel::frontends_test
