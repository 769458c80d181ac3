#pragma once

// The driver's command language, one command a line; '#' starts a comment.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel::frontends {

struct Command {
  enum class Kind { Frame, Wait, Tap, Slide, Back, Touch, Press, Release, Lang, Restart, Current, Visible, Text, Dump, Type };
  Kind kind = Kind::Frame;
  std::string name;    // tap, slide, visible, text: the object; lang: the tag; type: the text
  double a = 1.0 / 60;  // frame: seconds; wait: seconds; slide: value; touch, press, release: x
  double b = 0;         // touch, press, release: y
};

// The longest time a `frame` or `wait` may run: a script that asks for more has a mistake in it,
// and a wait of that length already runs 216,000 frames.
inline constexpr double kMaxScriptSeconds = 3600;

struct ParseError {
  std::string reason;
};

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
