#pragma once

// The word catalogue: the eleven lists of the game's design and the two Chinese lists, as the game
// controller holds them. The texts are interned once for the process, so that equal texts in
// different lists are one and the same constant; building a list copies references to them and
// no text.

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel::words {

using WordList = std::vector<std::string_view>;

// The Chinese lists come after the eleven of the game's design, so that those keep their values.
enum class ListLanguage {
  English,
  Spanish,
  German,
  Italian,
  French,
  Russian,
  Romanian,
  Turkish,
  Ukrainian,
  Portuguese,
  Catalan,
  ChineseTraditional,
  ChineseSimplified,
};
inline constexpr std::size_t kListCount = 13;

// The interned texts of one list, created on first use and kept for the process.
std::span<const std::string_view> interned_texts(ListLanguage language);

// A new list holding references to the interned texts of that language.
std::shared_ptr<const WordList> build_list(ListLanguage language);

}  // namespace vantrel::words
