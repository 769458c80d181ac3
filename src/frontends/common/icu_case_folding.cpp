/*
 * Turns a word into the form used for comparing spellings: UTF-8 to UTF-16, NFKC, case folding,
 * NFKC again, and back to UTF-8. Words that the ASCII routine accepts skip ICU altogether. The
 * helpers return nothing on an ICU error, and the first failure makes the unchanged word the
 * result.
 */
#include "frontends/common/icu_case_folding.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <optional>

namespace vantrel::frontends {
namespace {

using platform::CaseRules;

// Runs an ICU call that writes into a buffer, again with the size it asks for when the first
// guess was too small. Call: (UChar* out, int32_t capacity, UErrorCode*) -> int32_t length.
template <typename Call>
std::optional<std::u16string> into_buffer(std::size_t guess, Call&& call) {
  std::u16string out(std::max<std::size_t>(guess, 16), u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = call(out.data(), static_cast<int32_t>(out.size()), &error);
    // On overflow ICU returns the length it needed, so the second attempt gets a buffer that fits;
    // another overflow counts as a failure below.
    if (error == U_BUFFER_OVERFLOW_ERROR && attempt == 0) {
      out.assign(static_cast<std::size_t>(length), u'\0');
      continue;
    }
    // An exactly filled buffer gives only a not-terminated warning, which U_FAILURE does not
    // count; the length is known, so no terminator is needed.
    if (U_FAILURE(error)) return std::nullopt;
    out.resize(static_cast<std::size_t>(length));
    return out;
  }
  return std::nullopt;
}

std::optional<std::u16string> nfkc(const std::u16string& text) {
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* normalizer = unorm2_getNFKCInstance(&error);
  if (U_FAILURE(error)) return std::nullopt;
  // Most words are normalised already: the quick check spares the copy.
  if (unorm2_isNormalized(normalizer, text.data(), static_cast<int32_t>(text.size()), &error) && U_SUCCESS(error)) {
    return text;
  }
  return into_buffer(text.size() + text.size() / 2, [&](UChar* out, int32_t capacity, UErrorCode* e) {
    return unorm2_normalize(normalizer, text.data(), static_cast<int32_t>(text.size()), out, capacity, e);
  });
}

std::optional<std::u16string> fold(const std::u16string& text, CaseRules rules) {
  const uint32_t options = rules == CaseRules::Turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
  return into_buffer(text.size() + text.size() / 2, [&](UChar* out, int32_t capacity, UErrorCode* e) {
    return u_strFoldCase(out, capacity, text.data(), static_cast<int32_t>(text.size()), options, e);
  });
}

}  // namespace

std::string IcuCaseFolding::comparison_form(std::string_view word, CaseRules rules) const {
  if (std::string ascii; platform::ascii_comparison_form(word, rules, ascii)) return ascii;
  const auto utf16 = into_buffer(word.size(), [&](UChar* out, int32_t capacity, UErrorCode* e) {
    int32_t length = 0;
    u_strFromUTF8(out, capacity, &length, word.data(), static_cast<int32_t>(word.size()), e);
    return length;
  });
  if (!utf16) return std::string(word);
  const auto normal = nfkc(*utf16);
  if (!normal) return std::string(word);
  const auto folded = fold(*normal, rules);
  if (!folded) return std::string(word);
  // Folding can undo composition: ǰ folds to j and a separate caron, which this second pass joins
  // again.
  const auto form = nfkc(*folded);
  if (!form) return std::string(word);
  // A UTF-16 unit takes at most three UTF-8 bytes, and a surrogate pair four for its two units, so
  // this size is enough.
  std::string out(form->size() * 3, '\0');
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, form->data(), static_cast<int32_t>(form->size()),
              &error);
  if (U_FAILURE(error)) return std::string(word);
  out.resize(static_cast<std::size_t>(length));
  return out;
}

}  // namespace vantrel::frontends
