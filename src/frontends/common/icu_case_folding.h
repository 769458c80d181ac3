#pragma once

// The comparison form of words by ICU, the Unicode library of the native programs: NFKC by its
// Normalizer2, case folding by u_strFoldCase (with the Turkic option for Turkish).

#include <string>
#include <string_view>

#include "platform/case_folding.h"

namespace vantrel::frontends {

class IcuCaseFolding final : public platform::CaseFolding {
 public:
  // A text ICU cannot read (it is no UTF-8, or ICU lacks its data) is its own form: compared as
  // it is, it still matches itself.
  std::string comparison_form(std::string_view word, platform::CaseRules rules) const override;
};

}  // namespace vantrel::frontends
