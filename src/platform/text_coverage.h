#pragma once

// Whether the device can show a text: every character of it drawn by one of its fonts, none as an
// empty box. The window asks its fonts; the driver, which draws nothing, and the web page, whose
// browser falls back on every font the phone has, show everything.

#include <string_view>

namespace vantrel::platform {

class TextCoverage {
 public:
  virtual ~TextCoverage() = default;
  virtual bool can_show(std::string_view text) const = 0;
};

class ShowsEverything final : public TextCoverage {
 public:
  bool can_show(std::string_view) const override { return true; }
};

}  // namespace vantrel::platform
