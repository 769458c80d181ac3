#pragma once

// A device with no font for the letter ʘ: the screens that refuse what the device cannot show.

#include <string_view>

#include "platform/text_coverage.h"

namespace vantrel::testing {

class NoBullseye final : public platform::TextCoverage {
 public:
  bool can_show(std::string_view text) const override { return text.find("ʘ") == std::string_view::npos; }
};

}  // namespace vantrel::testing
