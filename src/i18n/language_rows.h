#pragma once

// The one rule by which every localized component picks its texts: one independent test per row
// of the language table (platform/languages.h), in row order, each asking the device again, with
// no early exit. Every row that matches is applied, in row order; when none matches nothing
// happens. A row is applied by its index, which is its column in the text catalogue.

#include <array>
#include <cstddef>
#include <optional>

#include "platform/device.h"
#include "platform/languages.h"

namespace vantrel::i18n {

using platform::DeviceLanguage;

// Whether a device language selects row `row` of a language table.
template <std::size_t N>
constexpr bool selects(DeviceLanguage device, const std::array<platform::Language, N>& languages, std::size_t row) {
  return languages[row].selected_by.contains(device);
}

// The first row a device language selects, for callers that need one answer rather than the rule.
template <std::size_t N = platform::kLanguageCount>
constexpr std::optional<std::size_t> row_of(DeviceLanguage device,
                                            const std::array<platform::Language, N>& languages = platform::kLanguages) {
  for (std::size_t i = 0; i < N; ++i) {
    if (selects(device, languages, i)) return i;
  }
  return std::nullopt;
}

// Runs apply(row) for every row that matches; returns how many did.
template <typename Apply, std::size_t N = platform::kLanguageCount>
int apply_language_rows(platform::Device& device, Apply&& apply,
                        const std::array<platform::Language, N>& languages = platform::kLanguages) {
  int matched = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (selects(device.language(), languages, i)) {
      apply(i);
      ++matched;
    }
  }
  return matched;
}

}  // namespace vantrel::i18n
