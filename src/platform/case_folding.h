#pragma once

// Comparing words as a reader does: two words are the same word when they differ only in case or
// in the compatibility form of a character (a ligature, a full-width letter, an accent composed
// or written apart). The rules are Unicode's, and the front end supplies the library that knows
// them.

#include <string>
#include <string_view>

#include "platform/device_language.h"

namespace vantrel::platform {

// The case rules of a language: the usual ones, or those of Turkish and Azerbaijani, in which the
// dotted and the dotless i are two letters (İ and i, I and ı).
enum class CaseRules { Usual, Turkic };

inline constexpr CaseRules case_rules(DeviceLanguage language) {
  return language == DeviceLanguage::Turkish ? CaseRules::Turkic : CaseRules::Usual;
}

// The comparison form of a word of ASCII alone, which needs no Unicode library: ASCII is its own
// NFKC form and its fold is its small letters, the capital I of Turkish folding to a dotless ı.
// False, with `form` unchanged, when the word holds any other character.
inline bool ascii_comparison_form(std::string_view word, CaseRules rules, std::string& form) {
  for (const char c : word) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  form.clear();
  form.reserve(word.size());
  for (const char c : word) {
    if (c == 'I' && rules == CaseRules::Turkic) {
      form += "\xC4\xB1";
    } else {
      form += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return true;
}

class CaseFolding {
 public:
  virtual ~CaseFolding() = default;
  // The word's comparison form: its NFKC form, case-folded by the rules and brought to NFKC again
  // (a fold can leave a text that is no longer normalised). Two words match when their forms are
  // equal. The word is well-formed UTF-8, and so is the form.
  virtual std::string comparison_form(std::string_view word, CaseRules rules) const = 0;
};

}  // namespace vantrel::platform
