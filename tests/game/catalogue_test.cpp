// The word lists as the game controller builds them, the eleven of the game's design and the two
// Chinese ones: sizes, ends, every quoted entry at its index, the alignment around the gaps of the
// three short lists, spaces, duplicates, and the sharing of the texts between lists and between
// creations.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_quotes.h"
#include "frontends/common/script.h"
#include "game/Off_word.h"

namespace vantrel::game_tests {
namespace {

using frontends::json_string;
using List = std::shared_ptr<const words::WordList> game::Off_word::*;

// The values double as positions in kLists and in the tags of the reviewed copies, so all three
// keep one order: It is 3 and picks both the Italian line of kLists and "it".
enum Lang { En, Es, De, It, Fr, Ru, Ro, Tr, Uk, Pt, Ca, ZhHant, ZhHans };

// What one list must look like. The list is named by a pointer to member, not by an object, so the
// same table reads both game and the second Off_word of the sharing test.
struct ListInfo {
  const char* name;
  List field;
  // Counts the list's own entries, which for the short lists is 453 less the lost rows: 450 for
  // Italian without three, 445 for Russian without eight, 452 for Portuguese without one.
  std::size_t size;
  std::array<std::string_view, 3> first;
  std::string_view last;
};

// In the column order of the quoted rows, then the Chinese lists.
const ListInfo kLists[] = {
    {"English", &game::Off_word::words_english, 453, {"Computer", "Bank", "Red"}, "height"},
    {"Spanish", &game::Off_word::words_spanish, 453, {"Ordenador", "Banco", "Rojo"}, "altura"},
    {"German", &game::Off_word::words_german, 453, {"Computer", "Bank", "Rot"}, "Größe"},
    {"Italian", &game::Off_word::words_italian, 450, {"Computer", "Banca", "Rosso"}, "altezza"},
    {"French", &game::Off_word::words_french, 453, {"Computer", "Bank", "Red"}, "hauteur"},
    {"Russian", &game::Off_word::words_russian, 445, {"Компьютер", "Банк", "Красный"}, "рост"},
    {"Romanian", &game::Off_word::words_romanian, 453, {"Computer", "Bank", "Red"}, "înălțime"},
    {"Turkish", &game::Off_word::words_turkish, 453, {"Bilgisayar", "Banka", "Kırmızı"}, "yükseklik"},
    {"Ukrainian", &game::Off_word::words_ukranian, 453, {"Комп'ютер", "Банк", "Червоний"}, "висота"},
    {"Portuguese", &game::Off_word::words_portuguese, 452, {"Computador", "Banco", "Vermelho"}, "altura"},
    {"Catalan", &game::Off_word::words_catalan, 453, {"Ordinador", "Banc", "Vermell"}, "altura"},
    {"Chinese (Traditional)", &game::Off_word::words_chinese_traditional, 409, {"電腦", "銀行", "紅色"}, "高度"},
    {"Chinese (Simplified)", &game::Off_word::words_chinese_simplified, 409, {"电脑", "银行", "红色"}, "高度"},
};
// kLists takes its length from its initializers, so once words::kListCount grows, a line forgotten
// here stops the build instead of leaving a list untested.
static_assert(std::size(kLists) == words::kListCount, "every list of the catalogue is checked");

// The list's own index of a master row, or -1 where the list lacks the row.
int index_of_row(Lang lang, int row) {
  // A short list shifts by the number of rows lost so far. Italian 385 gives 384 after one gap and
  // 388 gives 385 after three; Russian 210 gives 202; Portuguese 203 gives 202.
  switch (lang) {
    case It:
      if (row <= 382) return row;
      // Must come before the subtraction below, which would give the lost row 386 the index 383,
      // the place of row 384.
      if (row == 383 || row == 386 || row == 387) return -1;
      return row <= 385 ? row - 1 : row - 3;
    case Ru:
      if (row <= 201) return row;
      return row <= 209 ? -1 : row - 8;
    case Pt:
      if (row <= 201) return row;
      return row == 202 ? -1 : row - 1;
    default: return row;
  }
}

// GoogleTest makes a new fixture for each test, so no test sees a controller that another one has
// used.
class Catalogue : public ::testing::Test {
 protected:
  // Builds the lists. list() and the tests dereference the pointers without a check, so this has
  // to run first.
  void SetUp() override { game.awake(); }
  const words::WordList& list(Lang lang) { return *(game.*kLists[lang].field); }

  // The quoted rows lie on both sides of every gap, so they also check where the short lists put
  // their later rows.
  template <std::size_t N>
  void check_rows(const std::array<Lang, N>& langs, std::span<const QuotedRow<N>> rows) {
    for (const QuotedRow<N>& row : rows) {
      for (std::size_t column = 0; column < N; ++column) {
        const Quote& quote = row.cells[column];
        SCOPED_TRACE(std::string(kLists[langs[column]].name) + " row " + std::to_string(row.row));
        const int index = index_of_row(langs[column], row.row);
        // The table and index_of_row must agree on a gap before the index is cast to an unsigned
        // type. A failed ASSERT leaves check_rows only, so the calling test still goes on to its
        // next table.
        ASSERT_EQ(index >= 0, quote.present) << "the quote and the alignment rule disagree";
        if (!quote.present) continue;
        ASSERT_EQ(index, quote.index == kSameIndex ? row.row : quote.index)
            << "the quote and the alignment rule disagree";
        const words::WordList& words = list(langs[column]);
        ASSERT_LT(static_cast<std::size_t>(index), words.size());
        const std::string_view actual = words[static_cast<std::size_t>(index)];
        EXPECT_EQ(actual, quote.text) << "index " << index << " holds " << json_string(actual) << ", expected "
                                      << json_string(quote.text);
      }
    }
  }

  game::Off_word game;
};

TEST_F(Catalogue, EveryListHasItsSizeFirstEntriesAndLastEntry) {
  for (const ListInfo& info : kLists) {
    SCOPED_TRACE(info.name);
    const words::WordList& words = *(game.*info.field);
    // A wrong size ends the test here, before the first three entries and the last are read from a
    // list that may be too short.
    ASSERT_EQ(words.size(), info.size);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(words[i], info.first[i]) << "index " << i;
    EXPECT_EQ(words.back(), info.last);
  }
}

TEST_F(Catalogue, EnglishListIsExactEntryByEntry) {
  const words::WordList& english = list(En);
  ASSERT_EQ(english.size(), kEnglish.size());
  for (std::size_t i = 0; i < kEnglish.size(); ++i) {
    EXPECT_EQ(english[i], kEnglish[i]) << "index " << i << ": " << json_string(english[i]);
  }
}

// Every entry of every list against its reviewed copy (tests/game/word_lists/TAG.txt, written once
// by `vantrel-headless --list-words TAG` and read by a person): a typo anywhere fails, and names
// the entry.
TEST_F(Catalogue, EveryListIsExactEntryByEntryAgainstItsReviewedCopy) {
  const char* const tags[] = {"en", "es", "de", "it", "fr", "ru", "ro", "tr", "uk", "pt", "ca", "zh-Hant", "zh-Hans"};
  // Compares the counts only. The order of the tags must follow Lang, or a list would be held
  // against another language's file.
  static_assert(std::size(tags) == std::size(kLists));
  for (int lang = En; lang <= ZhHans; ++lang) {
    SCOPED_TRACE(kLists[lang].name);
    std::ifstream file(std::string(VANTREL_WORD_LISTS_DIR) + "/" + tags[lang] + ".txt");
    // A missing file ends the whole test, so the languages after it are not compared in that run.
    ASSERT_TRUE(file) << "no reviewed copy for " << tags[lang];
    std::vector<std::string> expected;
    // A line break at the end of the file adds no entry, but a blank line does and shows up as a
    // wrong size.
    for (std::string line; std::getline(file, line);) expected.push_back(line);
    const words::WordList& words = list(static_cast<Lang>(lang));
    ASSERT_EQ(words.size(), expected.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      // A line of a copy is the index, a tab and the text as json_string writes it, so an entry
      // that moves fails even with its text unchanged.
      EXPECT_EQ(std::to_string(i) + "\t" + json_string(words[i]), expected[i]);
    }
  }
}

TEST_F(Catalogue, QuotedRowsSitAtTheirIndicesInEveryList) {
  // N is spelled out because it cannot be deduced from an array that is converted to a span. The
  // languages stand in the order of the table's columns.
  check_rows<11>({En, Es, De, It, Fr, Ru, Ro, Tr, Uk, Pt, Ca}, kRowsOfEveryList);
  check_rows<3>({En, Es, It}, kItalianGapRows);
}

TEST_F(Catalogue, EntriesLeftInAnotherLanguageStayAsTheyAre) {
  struct Left {
    Lang lang;
    // In the list's own numbering: "Spotify" is 226 in Ukrainian but 218 in Russian, which lacks
    // eight rows before it.
    std::size_t index;
    std::string_view text;
  };
  const Left cases[] = {
      {Fr, 62, "tab"},        {Fr, 63, "lamp"},      {Fr, 64, "hand"},        {Fr, 171, "bow"},
      {Fr, 173, "heat"},      {It, 62, "tab"},       {It, 63, "lamp"},        {It, 64, "hand"},
      {It, 120, "hickey"},    {It, 121, "diver"},    {Ro, 120, "hickey"},     {Ro, 128, "prairie"},
      {Ro, 156, "arugula"},   {Ro, 311, "parakeet"}, {Ro, 346, "gluttony"},   {Tr, 120, "hickey"},
      {Tr, 165, "deodorant"}, {Tr, 305, "toucan"},   {Tr, 403, "rancor"},     {Tr, 406, "temperance"},
      {Pt, 48, "statistics"}, {Pt, 49, "map"},       {Pt, 50, "water"},       {Pt, 51, "message"},
      {Pt, 52, "lime"},       {Pt, 104, "drill"},    {Pt, 105, "tool"},       {Pt, 106, "letters"},
      {Pt, 218, "cable"},     {Pt, 219, "chair"},    {Pt, 220, "calculator"}, {Pt, 221, "toy"},
      {Pt, 222, "sound"},     {Pt, 223, "folder"},   {Ca, 95, "Remera"},      {Ca, 151, "mesada"},
      {Ca, 152, "Campera"},   {Ca, 176, "bife"},     {Ca, 309, "zarigüeya"},  {Ca, 311, "perico"},
      {Ru, 218, "Spotify"},   {Ru, 220, "Coruña"},   {Uk, 226, "Spotify"},
  };
  for (const Left& c : cases) {
    const words::WordList& words = list(c.lang);
    ASSERT_LT(c.index, words.size());
    EXPECT_EQ(words[c.index], c.text) << kLists[c.lang].name << " index " << c.index;
  }
}

// A list's leading and trailing spaces: the indices of each, in the list's own numbering.
struct Spaces {
  std::set<std::size_t> leading, trailing;
};

// Both ends belong to the result, so range(202, 209) gives eight indices. With from above to, the
// set is empty.
std::set<std::size_t> range(std::size_t from, std::size_t to) {
  std::set<std::size_t> out;
  for (std::size_t i = from; i <= to; ++i) out.insert(i);
  return out;
}

std::set<std::size_t> join(std::initializer_list<std::set<std::size_t>> parts) {
  std::set<std::size_t> out;
  for (const auto& p : parts) out.insert(p.begin(), p.end());
  return out;
}

// Erases from its own copy, so the English sets stay whole for the other languages. An index that
// is not in the set changes nothing.
std::set<std::size_t> without(std::set<std::size_t> set, std::size_t index) {
  set.erase(index);
  return set;
}

// Well-formed UTF-8 without control characters.
bool clean_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and
    // 0xF0 gives 4. A continuation byte such as 0x80 fits no case and gives 0.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A length of 0 has to stop here, or i would not advance and the loop would not end. The test
    // against the end keeps text[i + k] below inside the text.
    if (length == 0 || i + length > text.size() || (length == 1 && (c < 0x20 || c == 0x7F))) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST_F(Catalogue, SpacesSitExactlyWhereListedAndNowhereElse) {
  // Trailing has 12, 201 and 263 beyond the leading ones. Italian can share both sets, because its
  // first lost row, 383, lies after all of these.
  const Spaces english{join({{13, 14}, range(202, 209), range(264, 267)}),
                       join({{12, 13, 14, 201}, range(202, 209), range(263, 267)})};
  // Portuguese counts one lower after row 202, so its 208 is row 209 and its 263 to 266 are rows
  // 264 to 267. Turkish drops 14 from the trailing set because that text ends in zero-width
  // spaces, not in ' '.
  const std::map<Lang, Spaces> expected = {
      {En, english},
      {It, english},
      {Ro, english},
      {Ca, english},
      {Fr, {english.leading, without(english.trailing, 263)}},
      {De, {join({{13, 14}, range(202, 209), {266, 267}}), join({{12, 13, 14}, range(202, 209), {264, 266, 267}})}},
      {Tr, {english.leading, without(english.trailing, 14)}},
      {Uk, {join({{13, 14}, range(202, 209)}), join({{12, 13, 14, 201}, range(202, 209)})}},
      {Pt, {join({{208}, range(263, 266)}), join({{208, 262}, range(263, 266)})}},
      {Es, {}},
      {Ru, {}},
      {ZhHant, {}},
      {ZhHans, {}},
  };
  constexpr std::string_view kZeroWidthSpace = "\u200B";
  for (const auto& [lang, spaces] : expected) {
    const words::WordList& words = list(lang);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string_view w = words[i];
      SCOPED_TRACE(std::string(kLists[lang].name) + " index " + std::to_string(i) + " " + json_string(w));
      // front() and back() below need at least one character.
      ASSERT_FALSE(w.empty());
      EXPECT_TRUE(clean_utf8(w));
      // Compares two truth values, so both an unlisted space and a listed one that is gone fail.
      EXPECT_EQ(w.front() == ' ', spaces.leading.count(i) == 1) << "leading space";
      EXPECT_EQ(w.back() == ' ', spaces.trailing.count(i) == 1) << "trailing space";
      EXPECT_EQ(w.find("  "), std::string_view::npos) << "double space";
      // Tab, no-break space and ideographic space, which the comparisons with ' ' do not notice.
      for (std::string_view other : {"\t", "\u00A0", "\u3000"}) EXPECT_EQ(w.find(other), std::string_view::npos);
      const bool turkish_cream = lang == Tr && i == 14;
      EXPECT_EQ(w.find(kZeroWidthSpace) != std::string_view::npos, turkish_cream) << "zero-width space";
    }
  }
  // The loop only shows that a zero-width space is there; this pins two of them, each the bytes E2
  // 80 8B, after an ordinary space.
  EXPECT_EQ(list(Tr)[14], " krem \xE2\x80\x8B\xE2\x80\x8B");
}

TEST_F(Catalogue, EnglishDuplicatesSitAtTheirIndices) {
  const std::map<std::string_view, std::vector<std::size_t>> duplicates = {
      {"guitar", {18, 211}},     {"books", {22, 186}},          {"boat", {25, 139}},       {"sound", {30, 223, 360}},
      {"dog", {33, 194, 282}},   {"happiness", {39, 375, 432}}, {"school", {43, 60, 187}}, {"lawn", {56, 236}},
      {"speaker", {59, 182}},    {"television", {89, 238}},     {"chair", {126, 220}},     {"computer", {169, 260}},
      {"party", {174, 177}},     {"table", {184, 245}},         {"notebook", {198, 241}},  {"spring", {237, 386}},
      {"tiger", {243, 300}},     {"glass", {262, 269}},         {"deer", {289, 328}},      {"nation", {340, 434}},
      {"terror", {348, 412}},    {"truth", {354, 421}},         {"fear", {379, 409}},      {"virtue", {381, 427}},
      {"affection", {399, 420}}, {"greed", {444, 451}},
  };
  const words::WordList& english = list(En);
  std::map<std::string_view, std::vector<std::size_t>> where;
  // Going up by index leaves the vectors sorted, as the expected ones are written.
  for (std::size_t i = 0; i < english.size(); ++i) where[english[i]].push_back(i);
  // 453 entries less 30 repeats: 22 texts come twice and four come three times. This stands before
  // the last use of where[text], which adds a key for a text it does not find.
  EXPECT_EQ(where.size(), 423u) << "distinct texts";
  for (const auto& [text, indices] : where) {
    if (indices.size() < 2) continue;
    const auto it = duplicates.find(text);
    EXPECT_NE(it, duplicates.end()) << json_string(text) << " occurs more than once";
  }
  // A listed text that is gone gets an empty vector from where[text], which then differs from its
  // expected indices.
  for (const auto& [text, indices] : duplicates) EXPECT_EQ(where[text], indices) << json_string(text);
  // Texts that differ only in case or spaces are distinct entries.
  for (const auto& [a, b] : {std::pair{5, 65}, {28, 266}, {124, 209}, {0, 169}, {0, 260}}) {
    // Index 5 is "Monitor" and 65 "monitor"; 28 is "window" and 266 " window ".
    EXPECT_NE(english[static_cast<std::size_t>(a)], english[static_cast<std::size_t>(b)]) << a << " and " << b;
  }
}

TEST_F(Catalogue, EqualTextsAreOneConstantAndEveryCreationBuildsNewLists) {
  EXPECT_TRUE(game.words->empty()) << "words before a language is chosen";
  // Across all lists, every text with the same content points at the same characters.
  std::map<std::string_view, const char*> first_data;
  for (const ListInfo& info : kLists) {
    for (const std::string_view text : *(game.*info.field)) {
      // The map orders its keys by content, so emplace keeps the address from the first list that
      // holds a text and returns that entry for later ones.
      const auto [it, inserted] = first_data.emplace(text, text.data());
      // EXPECT_EQ on two char pointers compares the addresses, not the characters.
      EXPECT_EQ(text.data(), it->second) << info.name << " " << json_string(text) << " is a copy";
    }
  }
  EXPECT_EQ(list(En)[0].data(), list(De)[0].data()) << "\"Computer\" of English and German";

  // Lives beside game, so different addresses below mean different lists and not memory used
  // again.
  game::Off_word again;
  again.awake();
  EXPECT_TRUE(again.words->empty());
  EXPECT_NE(again.words.get(), game.words.get());
  for (const ListInfo& info : kLists) {
    SCOPED_TRACE(info.name);
    const words::WordList& mine = *(game.*info.field);
    const words::WordList& theirs = *(again.*info.field);
    EXPECT_NE(&mine, &theirs) << "two creations share a list";
    // Also settles that the sizes are equal, so the loop can index both lists.
    ASSERT_EQ(mine, theirs);
    for (std::size_t i = 0; i < mine.size(); ++i) ASSERT_EQ(mine[i].data(), theirs[i].data()) << "index " << i;
  }
}

}  // namespace
}  // namespace vantrel::game_tests
