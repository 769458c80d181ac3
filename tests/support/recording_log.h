#pragma once

// A debug log for tests: keeps every line in order, ordinary or error.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"

namespace vantrel::testing {

struct LogLine {
  bool error = false;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

class RecordingLog final : public platform::DebugLog {
 public:
  std::vector<LogLine> lines;

  void log(std::string_view line) override { lines.push_back({false, std::string(line)}); }
  void error(std::string_view line) override { lines.push_back({true, std::string(line)}); }

  // The ordinary lines, and the error lines, in order.
  std::vector<std::string> logs() const { return texts(false); }
  std::vector<std::string> errors() const { return texts(true); }
  int error_count() const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.error; }));
  }
  // Ordinary lines that are exactly `text`, or that start with `prefix`.
  int count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return !l.error && l.text == text; }));
  }
  int count_prefix(std::string_view prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
      return !l.error && std::string_view(l.text).substr(0, prefix.size()) == prefix;
    }));
  }
  // Whether any line, ordinary or error, contains `part`.
  bool has(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
  }

 private:
  std::vector<std::string> texts(bool error) const {
    std::vector<std::string> out;
    for (const LogLine& l : lines) {
      if (l.error == error) out.push_back(l.text);
    }
    return out;
  }
};

}  // namespace vantrel::testing
