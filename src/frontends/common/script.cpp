/*
 * Reads script lines into commands and writes text back out in escaped form. A line is first tried
 * as a command with a JSON text, which goes to parse_type and parse_json_string; any other line
 * loses its comment, is split into words and is checked against the form table. Each refusal is a
 * ParseError with a reason, while a blank line is a success without a command. The functions share
 * only the constant table, so lines are parsed independently of each other.
 */
#include "frontends/common/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/utf8.h"

namespace vantrel::frontends {
namespace {

// The words are views into `line` and live only as long as its text. Runs of spaces and tabs count
// as one gap, so no word is empty.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks bring the scan to the end with nothing after them; without this test they
    // would add an empty word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number, so "1/60" is refused at the slash. from_chars also reads "inf"
// and "nan", which the isfinite test turns away.
std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

using Kind = Command::Kind;

// The fields follow the order of CommandForm. parse_line stores one name and has two slots for
// numbers, so a row may not ask for more than one name or two numbers. A new command needs its row
// here and its Kind; the argument checks then follow from the counts.
constexpr CommandForm kForms[] = {
    {"frame", Kind::Frame, 0, 1, true, false, "[DT]", "run one frame of DT seconds (default 1/60; 0 to 3600)"},
    {"wait", Kind::Wait, 0, 1, false, false, "SECONDS", "run frames of 1/60 s until SECONDS have passed (0 to 3600)"},
    {"tap", Kind::Tap, 1, 0, false, false, "NAME", "press the shown object NAME at its centre; a frame runs"},
    {"slide", Kind::Slide, 1, 1, false, false, "NAME VALUE", "set the shown slider NAME to VALUE; a frame runs"},
    {"back", Kind::Back, 0, 0, false, false, "", "the back key goes down; a frame runs"},
    {"touch", Kind::Touch, 0, 2, false, false, "X Y", "the pointer goes down and up at X Y; a frame runs"},
    {"press", Kind::Press, 0, 2, false, false, "X Y", "the pointer goes down at X Y; a frame runs"},
    {"release", Kind::Release, 0, 2, false, false, "X Y", "the pointer moves to X Y and goes up there; a frame runs"},
    {"lang", Kind::Lang, 1, 0, false, false, "TAG", "the device language from now on"},
    {"restart", Kind::Restart, 0, 0, false, false, "", "end the game and launch it again; settings are kept"},
    {"current", Kind::Current, 0, 0, false, false, "", "print \"current \" and the current scene's name"},
    {"visible", Kind::Visible, 1, 0, false, false, "NAME", "print \"visible NAME yes\" or \"visible NAME no\""},
    {"text", Kind::Text, 1, 0, false, false, "NAME", "print \"text NAME \" and the label's text as a JSON string"},
    {"dump", Kind::Dump, 0, 0, false, false, "", "print every shown object, one a line"},
    {"type", Kind::Type, 0, 0, false, true, "\"TEXT\"", "type TEXT (JSON) in the focused field; a frame runs"},
};

// UTF-8 continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Needs exactly four digits: with fewer, from_chars stops early and the pointer test refuses the
// escape. It takes no sign or "0x" for an unsigned value, so "00E9" gives 233 and "0xE9" nothing.
std::optional<unsigned> hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
  if (ec != std::errc() || ptr != text.data() + at + 4) return std::nullopt;
  return value;
}

// `type "TEXT"`: the text is one JSON string, so it may hold spaces, '#' and any character.
ParsedLine parse_type(std::string_view args) {
  while (!args.empty() && (args.front() == ' ' || args.front() == '\t')) args.remove_prefix(1);
  if (args.empty() || args.front() != '"') return ParseError{"type takes one JSON string, such as \"word\""};
  std::string_view rest;
  auto text = parse_json_string(args, rest);
  if (const auto* error = std::get_if<ParseError>(&text)) return *error;
  // Only a '#' after the closing quote starts a comment: in `type "a#b" # note` the rest is ` #
  // note`, which is cut to a blank and passes the next check.
  if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  if (!split_words(rest).empty()) return ParseError{"type takes one JSON string, and nothing after it"};
  Command command;
  command.kind = Command::Kind::Type;
  command.name = std::move(std::get<std::string>(text));
  return std::optional<Command>(command);
}

}  // namespace

// `rest` is written only on success, so after a ParseError it still holds what the caller put
// there.
std::variant<std::string, ParseError> parse_json_string(std::string_view literal, std::string_view& rest) {
  if (literal.empty() || literal.front() != '"') return ParseError{"a JSON string begins with '\"'"};
  std::string out;
  for (std::size_t i = 1; i < literal.size(); ++i) {
    const auto c = static_cast<unsigned char>(literal[i]);
    if (c == '"') {
      rest = literal.substr(i + 1);
      return out;
    }
    if (c < 0x20) return ParseError{"a JSON string cannot hold a raw control character; write it as \\u"};
    if (c != '\\') {
      out += static_cast<char>(c);
      continue;
    }
    // A backslash as the last character leaves the loop, and the text is reported as unclosed.
    if (++i == literal.size()) break;
    switch (literal[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto cp = hex4(literal, i + 1);
        if (!cp) return ParseError{"\\u needs four hexadecimal digits"};
        // Moves from the 'u' to the last hex digit; the loop's own step then goes past it.
        i += 4;
        if (*cp >= 0xD800 && *cp <= 0xDBFF) {
          const auto low = i + 2 < literal.size() && literal[i + 1] == '\\' && literal[i + 2] == 'u'
                               ? hex4(literal, i + 3)
                               : std::nullopt;
          if (!low || *low < 0xDC00 || *low > 0xDFFF)
            return ParseError{"a high surrogate \\u escape needs a low one after it"};
          cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          // Skips the second escape, six characters from its backslash to its last digit.
          i += 6;
        } else if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
          return ParseError{"a low surrogate \\u escape without a high one before it"};
        }
        platform::append_utf8(out, static_cast<char32_t>(*cp));
        break;
      }
      default: return ParseError{std::string("unknown escape \\") + literal[i]};
    }
  }
  return ParseError{"the JSON string has no closing '\"'"};
}

std::span<const CommandForm> command_forms() { return kForms; }

ParsedLine parse_line(std::string_view line) {
  {
    // A JSON text may hold '#': its command is read before comments are cut off.
    std::string_view trimmed = line;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    if (!trimmed.empty() && trimmed.back() == '\r') trimmed.remove_suffix(1);
    for (const CommandForm& form : kForms) {
      const std::size_t n = form.word.size();
      // The word must end at a blank or at the line's end, so a longer word that merely begins
      // with it is not taken for this command.
      if (form.json_text && trimmed.substr(0, n) == form.word &&
          (trimmed.size() == n || trimmed[n] == ' ' || trimmed[n] == '\t')) {
        return parse_type(trimmed.substr(n));
      }
    }
  }
  // The comment goes before the '\r': in a line that ends in a comment the '\r' is part of it, and
  // otherwise it is still last and comes off next.
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> words = split_words(line);
  if (words.empty()) return std::optional<Command>();

  for (const CommandForm& form : kForms) {
    if (words[0] != form.word || form.json_text) continue;
    const auto max_args = static_cast<std::size_t>(form.names) + static_cast<std::size_t>(form.numbers);
    // `frame` has 0 names and 1 optional number, so 0 or 1 arguments pass; `slide` has 1 and 1 and
    // needs exactly 2.
    const std::size_t min_args = max_args - (form.optional_number ? 1 : 0);
    const std::size_t given = words.size() - 1;
    if (given < min_args || given > max_args) {
      return ParseError{std::string(form.word) + " takes " + std::to_string(max_args) + " argument(s), got " +
                        std::to_string(given)};
    }
    Command command;
    command.kind = form.kind;
    if (form.names) command.name = std::string(words[1]);
    double* slots[] = {&command.a, &command.b};
    // Numbers start after the command word and the names: for `slide NAME VALUE` at words[2],
    // which goes to a; for `touch X Y` at words[1] and words[2], which go to a and b. An omitted
    // number leaves the default, so a bare `frame` keeps 1/60.
    for (std::size_t i = static_cast<std::size_t>(form.names) + 1, slot = 0; i < words.size(); ++i, ++slot) {
      const auto value = number(words[i]);
      if (!value) return ParseError{std::string("\"").append(words[i]).append("\" is not a number")};
      *slots[slot] = *value;
    }
    // number() has already refused NaN, which would pass both comparisons. Exactly 0 and exactly
    // 3600 are allowed.
    if (form.kind == Command::Kind::Frame || form.kind == Command::Kind::Wait) {
      if (command.a < 0) return ParseError{"a time cannot be negative"};
      if (command.a > kMaxScriptSeconds) return ParseError{"a time cannot be longer than 3600 seconds"};
    }
    return std::optional<Command>(command);
  }
  return ParseError{"unknown command \"" + std::string(words[0]) + "\""};
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", c);  // upper case, like the escapes below
      out += buf;
    } else if (c == 0xE2 && i + 2 < text.size() && continuation(text[i + 1]) && continuation(text[i + 2])) {
      // U+2000..U+2FFF, of which U+2000..U+206F hold zero-width spaces, joiners, direction marks,
      // line and paragraph separators. Bytes that are no such sequence are passed on one by one,
      // so a control character among them is escaped like any other.
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      const auto c2 = static_cast<unsigned char>(text[i + 2]);
      // The three bytes carry 4, 6 and 6 bits: E2 80 8B gives 0x2000 + 0 + 0x0B = U+200B, a
      // zero-width space, which is escaped.
      const unsigned code = ((c & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu);
      const bool invisible = (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
                             (code >= 0x2060 && code <= 0x206F);
      if (invisible) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04X", code);
        out += buf;
        i += 2;
      } else {
        // Only the lead byte is written here; its two continuation bytes pass through the last
        // branch on the next turns.
        out += static_cast<char>(c);
      }
    } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBB &&
               static_cast<unsigned char>(text[i + 2]) == 0xBF) {
      // EF BB BF is the UTF-8 form of the byte-order mark U+FEFF.
      out += "\\uFEFF";
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

// Backslashes are left as they are, so a real line break and a written "\n" look the same in the
// result: it is for reading, not for parsing back.
std::string one_line(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

}  // namespace vantrel::frontends
