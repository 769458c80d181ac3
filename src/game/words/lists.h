#pragma once

// The eleven secret-word lists, as constant texts of the program. Each list is a translation of
// one ordered master list of 453 concepts (the English list); the Italian, Russian and
// Portuguese lists lack a few rows, so their later entries sit at lower indices.

#include <span>
#include <string_view>

namespace vantrel::words {

std::span<const std::string_view> english_texts();     // 453 entries
std::span<const std::string_view> spanish_texts();     // 453
std::span<const std::string_view> german_texts();      // 453
std::span<const std::string_view> italian_texts();     // 450
std::span<const std::string_view> french_texts();      // 453
std::span<const std::string_view> russian_texts();     // 445
std::span<const std::string_view> romanian_texts();    // 453
std::span<const std::string_view> turkish_texts();     // 453
std::span<const std::string_view> ukrainian_texts();    // 453
std::span<const std::string_view> portuguese_texts();  // 452
std::span<const std::string_view> catalan_texts();     // 453

}  // namespace vantrel::words
