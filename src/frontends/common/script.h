#pragma once

// The driver's command language, one command a line; '#' starts a comment.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel::frontends {

struct Command {
  enum class Kind {
    Frame,
    Wait,
    Tap,
    Slide,
    Back,
    Touch,
    Press,
    Release,
    Lang,
    Restart,
    Current,
    Visible,
    Text,
    Dump,
    Type
  };
  Kind kind = Kind::Frame;
  std::string name;  // tap, slide, visible, text: the object; lang: the tag; type: the text
  double a = 1.0 / 60;  // frame: seconds; wait: seconds; slide: value; touch, press, release: x
  double b = 0;  // touch, press, release: y
};

// The longest time a `frame` or `wait` may run: a script that asks for more has a mistake in it,
// and a wait of that length already runs 216,000 frames.
inline constexpr double kMaxScriptSeconds = 3600;

struct ParseError {
  std::string reason;
};

// One command of the language: how it is written and what it takes. The parser reads lines by
// these forms, and the driver's --help lists them, so that no command is missing from the help.
struct CommandForm {
  std::string_view word;
  Command::Kind kind;
  int names;  // leading name arguments
  int numbers;  // then number arguments
  bool optional_number;  // the last number may be left out
  bool json_text;  // the rest of the line is one JSON string (type)
  std::string_view arguments;  // as the help shows them
  std::string_view meaning;  // one line of the help
};

// Every command, in the order the help lists them.
std::span<const CommandForm> command_forms();

// A blank or comment-only line gives std::nullopt inside the variant's first alternative.
using ParsedLine = std::variant<std::optional<Command>, ParseError>;
ParsedLine parse_line(std::string_view line);

// The text of a JSON string literal at the start of `literal` (UTF-8; \uXXXX escapes, surrogate
// pairs included); `rest` receives what follows it. A ParseError says what is wrong with it.
std::variant<std::string, ParseError> parse_json_string(std::string_view literal, std::string_view& rest);

// A JSON string literal of the text. Control characters and invisible format characters
// (zero-width spaces, joiners, marks, byte-order marks) are escaped so that readers see them.
std::string json_string(std::string_view text);

// The text on one line, for output that is one event or message a line: a line break inside it
// is shown as "\n" (and a carriage return as "\r").
std::string one_line(std::string_view text);

}  // namespace vantrel::frontends
