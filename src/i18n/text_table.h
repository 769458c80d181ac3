#pragma once

// The shape of a text catalogue, which the compiler checks: one row per text id, each row the
// translations of its text in the order of a language table, each translation marked with its
// language. A row that lacks a language, has one too many, or has them out of order does not
// compile; nor does a catalogue with a text id that has no row or two.
//
//   constexpr Translator en{DeviceLanguage::English}, es{DeviceLanguage::Spanish};
//   using Table = TextTable<TextId, kTwoLanguages, 1>;
//   constexpr Table kTexts{std::array{Table::row(TextId::Hello, en("Hello"), es("Hola"))}};
//   kTexts.text(TextId::Hello, 1) == "Hola"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "platform/languages.h"

namespace vantrel::i18n {

struct Translation {
  platform::DeviceLanguage language;
  std::string_view text;
};

// `en("Hello")` is the English translation of a text.
struct Translator {
  platform::DeviceLanguage language;
  consteval Translation operator()(std::string_view text) const { return {language, text}; }
};

// Not constexpr on purpose: a catalogue that calls one of these at compile time does not build,
// and the compiler's message names the fault.
void translation_out_of_language_order();
void text_id_without_a_row_or_with_two();

// Id: an enumeration numbered 0 to Ids - 1. Languages: a language table (platform/languages.h).
template <typename Id, const auto& Languages, std::size_t Ids>
class TextTable {
 public:
  static constexpr std::size_t kLanguageCount = std::size(Languages);

  struct Row {
    Id id{};
    std::array<std::string_view, kLanguageCount> texts{};
  };

  template <typename... Translations>
  static consteval Row row(Id id, Translations... translations) {
    static_assert((std::is_same_v<Translations, Translation> && ...), "a row holds translations: en(\"...\")");
    static_assert(sizeof...(Translations) == kLanguageCount,
                  "a text needs one translation in every language of the language table, no more");
    const std::array<Translation, kLanguageCount> given{translations...};
    Row made{id, {}};
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      if (given[i].language != Languages[i].language) translation_out_of_language_order();
      made.texts[i] = given[i].text;
    }
    return made;
  }

  // Takes the rows in any order and files each under its id.
  template <std::size_t N>
  consteval explicit TextTable(const std::array<Row, N>& rows) {
    static_assert(N == Ids, "the catalogue needs exactly one row per text id");
    std::array<bool, Ids> filled{};
    for (const Row& r : rows) {
      const auto at = static_cast<std::size_t>(r.id);
      if (at >= Ids || filled[at]) text_id_without_a_row_or_with_two();
      filled[at] = true;
      rows_[at] = r.texts;
    }
  }

  // The text of an id in the language of row `language` of the language table.
  constexpr std::string_view text(Id id, std::size_t language) const {
    assert(static_cast<std::size_t>(id) < Ids && language < kLanguageCount);
    return rows_[static_cast<std::size_t>(id)][language];
  }

 private:
  std::array<std::array<std::string_view, kLanguageCount>, Ids> rows_{};
};

// Joins the parts of a catalogue into one list of rows.
template <typename Row, std::size_t... N>
consteval auto join_rows(const std::array<Row, N>&... parts) {
  std::array<Row, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return all;
}

}  // namespace vantrel::i18n
