#pragma once

// Where a line may break, by the Unicode line breaking algorithm as libunibreak implements it.

#include "frontends/common/text_fit.h"

namespace vantrel::desktop {

class UnicodeLineBreaker final : public frontends::LineBreaker {
 public:
  UnicodeLineBreaker();
  void breaks(std::string_view text, std::vector<frontends::LineBreak>& out) const override;
};

}  // namespace vantrel::desktop
