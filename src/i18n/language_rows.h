#pragma once

// The one rule by which every localized component picks its texts: twelve independent tests in
// a fixed row order, each asking the device again, with no early exit. Every row that matches is
// applied, in row order; when none matches nothing happens. Devices almost never report a bare
// "zh": the Simplified and Traditional scripts answer the Chinese row too.

#include <array>
#include <cstddef>

#include "platform/device.h"

namespace vantrel::i18n {

using platform::DeviceLanguage;

inline constexpr std::array<DeviceLanguage, 12> kRowLanguages = {
    DeviceLanguage::English,  DeviceLanguage::Spanish,   DeviceLanguage::German,    DeviceLanguage::Italian,
    DeviceLanguage::French,   DeviceLanguage::Russian,   DeviceLanguage::Romanian,  DeviceLanguage::Turkish,
    DeviceLanguage::Ukrainian, DeviceLanguage::Portuguese, DeviceLanguage::Chinese, DeviceLanguage::Catalan,
};

// Whether a device language selects a row's language.
constexpr bool selects(DeviceLanguage device, DeviceLanguage row) {
  if (row == DeviceLanguage::Chinese) {
    return device == DeviceLanguage::Chinese || device == DeviceLanguage::ChineseSimplified ||
           device == DeviceLanguage::ChineseTraditional;
  }
  return device == row;
}

// Returns how many rows matched.
template <typename Row, typename Apply>
int apply_language_rows(platform::Device& device, const std::array<Row, 12>& rows, Apply&& apply) {
  int matched = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (selects(device.language(), kRowLanguages[i])) {
      apply(rows[i]);
      ++matched;
    }
  }
  return matched;
}

}  // namespace vantrel::i18n
