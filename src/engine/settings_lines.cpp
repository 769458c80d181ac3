/*
 * Splits the text of a settings file into lines, reads each one as an integer, a text, a comment
 * or damage, and can rebuild the text with chosen lines replaced. read_setting_line alone decides
 * what a line means; SettingsLines and the two FileSettings parsers all go through it.
 * SettingsLines does its work once, in the constructor, keeping the text with two parallel lists:
 * where each line lies and what it says. Reading folds the second list into maps, while rewriting
 * copies bytes by the first.
 */
#include "engine/settings_lines.h"

#include <charconv>

#include "engine/settings.h"
#include "engine/settings_text.h"

namespace vantrel::engine {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view without_byte_order_mark(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? text.substr(kByteOrderMark.size()) : text;
}

// The result is a view into the caller's buffer, and `text` is advanced past the break:
// "a=1\r\nb=2" gives "a=1" and leaves "b=2". A break at the very end leaves nothing, so it adds no
// empty last line.
std::string_view take_setting_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

SettingLine read_setting_line(std::string_view line) {
  SettingLine out;
  // Leaves out.key empty; `quoted` records which of the two FileSettings parsers is to report the
  // line.
  auto damaged = [&](std::string why, bool quoted) {
    out.kind = SettingLine::Kind::Damaged;
    out.damage = std::move(why);
    out.quoted = quoted;
    return out;
  };
  if (line.empty()) return out;
  if (line.front() == '#') {
    out.kind = SettingLine::Kind::Comment;
    return out;
  }
  // The first '=' splits the line, so a text value may hold more of them.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return damaged("no '=' in the line", false);
  const std::string_view key = line.substr(0, eq);
  const std::string_view raw = line.substr(eq + 1);
  if (!valid_setting_key(key)) return damaged("the key is not a valid name", false);
  if (!raw.empty() && raw.front() == '"') {
    auto text = unquote_setting_text(raw);
    if (!text) return damaged("the text of " + std::string(key) + " is not quoted as a setting text", true);
    out.kind = SettingLine::Kind::Text;
    out.key = std::string(key);
    out.text = std::move(*text);
    return out;
  }
  int value = 0;
  const auto [ptr, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x";
  // a number too large for int comes back as an error.
  if (ec != std::errc() || ptr != raw.data() + raw.size() || raw.empty()) {
    return damaged("the value of " + std::string(key) + " is not an integer in range", false);
  }
  out.kind = SettingLine::Kind::Integer;
  out.key = std::string(key);
  out.value = value;
  return out;
}

SettingsLines::SettingsLines(std::string text) : text_(std::move(text)) {
  // The length of the byte order mark, or 0; line offsets count from the start of text_, mark
  // included.
  body_ = text_.size() - without_byte_order_mark(text_).size();
  std::size_t at = body_;
  while (at < text_.size()) {
    Line line;
    line.start = at;
    const std::size_t newline = text_.find('\n', at);
    const std::size_t end = newline == std::string::npos ? text_.size() : newline;
    line.length = end - at;
    line.end_length = newline == std::string::npos ? 0 : 1;
    line.broken = newline != std::string::npos;
    // A carriage return before the end is the line end of another system, as take_setting_line reads it.
    if (line.length > 0 && text_[end - 1] == '\r') {
      --line.length;
      ++line.end_length;
    }
    SettingLine read = read_setting_line(std::string_view(text_).substr(line.start, line.length));
    if (read.kind == SettingLine::Kind::Damaged && problem_.empty()) {
      problem_ = "line " + std::to_string(lines_.size() + 1) + ": " + read.damage;
    }
    // An empty key marks a line that rewritten copies through untouched, damaged ones included.
    if (read.kind == SettingLine::Kind::Integer || read.kind == SettingLine::Kind::Text) line.key = read.key;
    lines_.push_back(std::move(line));
    read_.push_back(std::move(read));
    at = end + (newline == std::string::npos ? 0 : 1);
  }
}

// Lines are taken in file order and a later one wins across both kinds: a=1 followed by a="x"
// leaves only the text.
void SettingsLines::read(SettingValues& values, SettingTexts& texts) const {
  values.clear();
  texts.clear();
  for (const SettingLine& line : read_) {
    if (line.kind == SettingLine::Kind::Integer) {
      values[line.key] = line.value;
      texts.erase(line.key);
    } else if (line.kind == SettingLine::Kind::Text) {
      texts[line.key] = line.text;
      values.erase(line.key);
    }
  }
}

// `lines` maps a key to its whole new line, without a line end. With a=3 for key a, "a=1\na=2\n"
// becomes "a=1\na=3\n": the earlier duplicate stays.
std::string SettingsLines::rewritten(const std::map<std::string, std::string, std::less<>>& lines) const {
  // The last line of each key, which is the one that counts.
  std::map<std::string_view, std::size_t, std::less<>> last;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!lines_[i].key.empty() && lines.count(lines_[i].key)) last[lines_[i].key] = i;
  }
  std::string out = text_.substr(0, body_);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const auto it = line.key.empty() ? last.end() : last.find(line.key);
    if (it != last.end() && it->second == i) {
      out += lines.find(line.key)->second;
      // The old line end is kept, so a "\r\n" file stays one.
      out.append(text_, line.start + line.length, line.end_length);
    } else {
      out.append(text_, line.start, line.length + line.end_length);
    }
  }
  // Without this break, a key added after an unterminated last line would run into it.
  bool needs_break = !lines_.empty() && !lines_.back().broken;
  for (const auto& [key, text] : lines) {
    if (last.count(key)) continue;
    if (needs_break) out += '\n';
    out += text;
    out += '\n';
    needs_break = false;
  }
  return out;
}

// Each parser reads one kind of line (tools and tests read a file with them); the store reads
// both kinds through SettingsLines, the same way.
std::map<std::string, int, std::less<>> FileSettings::parse(std::string_view text, std::string& problem) {
  std::map<std::string, int, std::less<>> values;
  text = without_byte_order_mark(text);
  for (std::size_t line_number = 1; !text.empty(); ++line_number) {
    const SettingLine line = read_setting_line(take_setting_line(text));
    if (line.kind == SettingLine::Kind::Integer) values[line.key] = line.value;
    // Damage in a quoted value is left for parse_texts to report, so neither parser repeats the
    // other's problem.
    if (line.kind == SettingLine::Kind::Damaged && !line.quoted && problem.empty()) {
      problem = "line " + std::to_string(line_number) + ": " + line.damage;
    }
  }
  return values;
}

std::map<std::string, std::string, std::less<>> FileSettings::parse_texts(std::string_view text, std::string& problem) {
  std::map<std::string, std::string, std::less<>> texts;
  text = without_byte_order_mark(text);
  for (std::size_t line_number = 1; !text.empty(); ++line_number) {
    SettingLine line = read_setting_line(take_setting_line(text));
    if (line.kind == SettingLine::Kind::Text) texts[line.key] = std::move(line.text);
    if (line.kind == SettingLine::Kind::Damaged && line.quoted && problem.empty()) {
      problem = "line " + std::to_string(line_number) + ": " + line.damage;
    }
  }
  return texts;
}

std::string FileSettings::serialize_texts(const std::map<std::string, std::string, std::less<>>& texts) {
  std::string out;
  for (const auto& [key, value] : texts) out += key + "=" + quote_setting_text(value) + "\n";
  return out;
}

// Keys are written as given, in map order; they must already satisfy valid_setting_key to be read
// back.
std::string FileSettings::serialize(const std::map<std::string, int, std::less<>>& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "=" + std::to_string(value) + "\n";
  return out;
}

}  // namespace vantrel::engine
