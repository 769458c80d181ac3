#pragma once

// The debug log: lines for developers, never shown to players.

#include <string>
#include <string_view>

namespace vantrel::platform {

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void log(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

// A number in its default decimal text form: the shortest text that reads back as the same
// float, a whole number without decimals ("7", "1.1", "-0.5").
std::string format_number(float value);
std::string format_number(int value);

}  // namespace vantrel::platform
