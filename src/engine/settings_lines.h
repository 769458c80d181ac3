#pragma once

// A settings file as its lines. The store reads the lines it understands (a key with an integer,
// or with a quoted text, settings_text.h) and leaves the others as they are: comments, blank
// lines, damaged lines and those of other programs. A rewrite changes only the lines of the keys
// it changes and writes every other byte back as it was, a byte-order mark included.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings_changes.h"

namespace vantrel::engine {

// One line, without its line end, as the store reads it.
struct SettingLine {
  enum class Kind { Blank, Comment, Integer, Text, Damaged };
  Kind kind = Kind::Blank;
  std::string key;  // Integer and Text lines
  int value = 0;  // Integer
  std::string text;  // Text
  std::string damage;  // Damaged: why, e.g. "no '=' in the line"
  bool quoted = false;  // Damaged: its value is a text (one that is not quoted as a setting text)
};

SettingLine read_setting_line(std::string_view line);

// Takes the first line off the text, without its line end ("\n" or "\r\n").
std::string_view take_setting_line(std::string_view& text);

// A UTF-8 byte-order mark at the start of a file: an editor's, not part of the first key.
std::string_view without_byte_order_mark(std::string_view text);

class SettingsLines {
 public:
  explicit SettingsLines(std::string text);

  // What the file holds: of several lines of one key, the last one counts.
  void read(SettingValues& values, SettingTexts& texts) const;
  // The first damaged line as "line N: why", or empty.
  const std::string& problem() const { return problem_; }
  // The file with a new line for each key of `lines` (KEY=VALUE, without a line end): in place of
  // that key's last line, or after the others for a key it does not have yet.
  std::string rewritten(const std::map<std::string, std::string, std::less<>>& lines) const;

 private:
  struct Line {
    std::size_t start = 0, length = 0, end_length = 0;  // in text_; the end: "", "\r", "\n" or "\r\n"
    bool broken = false;  // ends in "\n"
    std::string key;  // the key of a line the store reads, else empty
  };

  std::string text_;
  std::size_t body_ = 0;  // after a byte-order mark
  std::vector<Line> lines_;
  std::vector<SettingLine> read_;  // as the store reads each of lines_
  std::string problem_;
};

}  // namespace vantrel::engine
