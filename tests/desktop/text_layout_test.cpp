// Wrapping and shrinking of label texts, with a measurer whose widths are easy to reckon: a Latin
// character is half an em wide, a CJK character one em, a space a quarter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/desktop/text_layout.h"
#include "frontends/desktop/utf8.h"

namespace vantrel::desktop {
namespace {

class FakeMeasurer final : public TextMeasurer {
 public:
  float width(std::string_view text, float size) const override {
    float w = 0;
    for_each_code_point(text, [&](char32_t c) { w += c == U' ' ? 0.25f : is_cjk(c) ? 1.0f : 0.5f; });
    return w * size;
  }
  float line_height(float size) const override { return 1.2f * size; }
};

using Lines = std::vector<std::string>;

Lines wrap(std::string_view text, float max_width, bool* overflow_out = nullptr, bool split = false) {
  bool overflow = false;
  Lines lines = wrap_text(text, max_width, 10, FakeMeasurer{}, overflow, split);
  if (overflow_out) *overflow_out = overflow;
  return lines;
}

struct WrapCase {
  const char* name;
  const char* text;
  float max_width;  // at size 10: a Latin letter is 5 wide, an ideograph 10, a space 2.5
  Lines expected;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereAllowed) {
  const WrapCase& c = GetParam();
  bool overflow = true;
  EXPECT_EQ(wrap(c.text, c.max_width, &overflow), c.expected);
  EXPECT_FALSE(overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"WholeLineFits", "aa bb", 22.5f, {"aa bb"}},
        WrapCase{"GreedyAtSpaces", "aa bb cc dd", 22.5f, {"aa bb", "cc dd"}},
        WrapCase{"SpaceAtBreakDropped", "aaaa bbbb", 20, {"aaaa", "bbbb"}},
        WrapCase{"RunsOfSpacesDropped", "aaaa    bbbb", 20, {"aaaa", "bbbb"}},
        WrapCase{"InnerDoubleSpaceKept", "Player  1", 200, {"Player  1"}},
        WrapCase{"LeadingAndTrailingSpacesDropped", "  aa bb  ", 200, {"aa bb"}},
        WrapCase{"BetweenIdeographs", "玩家人數", 25, {"玩家", "人數"}},
        WrapCase{"ClosingPunctuationStaysWithItsWord", "找到了！", 30, {"找到", "了！"}},
        WrapCase{"OpeningPunctuationStaysWithItsWord", "說「是」", 30, {"說", "「是」"}},
        WrapCase{"IdeographsAfterLatin", "Vantrel不認識她", 50, {"Vantrel不", "認識她"}},
        WrapCase{"SpaceAfterIdeographicStop", "他將獲勝。 Vantrel", 60, {"他將獲勝。", "Vantrel"}},
        WrapCase{"LineBreakCharacter", "aa\nbb", 200, {"aa", "bb"}},
        WrapCase{"EmptyParagraphKept", "aa\n\nbb", 200, {"aa", "", "bb"}},
        WrapCase{"MultiByteLatin", "Jucător ?", 40, {"Jucător", "?"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapText, BlankTextHasNoLines) {
  EXPECT_TRUE(wrap("", 100).empty());
  EXPECT_TRUE(wrap("   ", 100).empty());
}

TEST(WrapText, NoBreakBetweenLatinAndIdeograph) {
  bool overflow = false;
  EXPECT_EQ(wrap("Vantrel不認識她", 40, &overflow), (Lines{"Vantrel不", "認識她"}));
  EXPECT_TRUE(overflow);
}

TEST(WrapText, WordWiderThanTheLineOverflowsOrIsCut) {
  bool overflow = false;
  EXPECT_EQ(wrap("a abcdefgh b", 20, &overflow), (Lines{"a", "abcdefgh", "b"}));
  EXPECT_TRUE(overflow);
  overflow = false;
  EXPECT_EQ(wrap("a abcdefgh b", 20, &overflow, true), (Lines{"a", "abcd", "efgh", "b"}));
  EXPECT_TRUE(overflow);
  // A character wider than the line still goes on a line of its own rather than vanishing.
  EXPECT_EQ(wrap("人", 5, &overflow, true), (Lines{"人"}));
}

TEST(LayoutText, KeepsTheGivenSizeWhenItFits) {
  const TextLayout layout = layout_text("aa bb", 100, 12, 10, FakeMeasurer{});
  EXPECT_TRUE(layout.fits);
  EXPECT_FLOAT_EQ(layout.size, 10);
  EXPECT_EQ(layout.lines, (Lines{"aa bb"}));
  EXPECT_FLOAT_EQ(layout.widths[0], 22.5f);
  EXPECT_FLOAT_EQ(layout.height(), 12);
}

TEST(LayoutText, ShrinksToTheLargestStepThatFits) {
  // At size 10, "aaaa aaaa" is 42.5 wide: two lines (24 high) in a 40 x 20 box. It fits on one
  // line once 4.25 * size <= 40, that is at size 9.41, a step of 9.25 (1 - 3 * 0.025).
  const TextLayout layout = layout_text("aaaa aaaa", 40, 20, 10, FakeMeasurer{});
  EXPECT_TRUE(layout.fits);
  EXPECT_FLOAT_EQ(layout.size, 9.25f);
  EXPECT_EQ(layout.lines.size(), 1u);
  EXPECT_LE(layout.widths[0], 40);
  // One step larger does not fit.
  EXPECT_FALSE(layout_text("aaaa aaaa", 40, 20, 10, FakeMeasurer{}, 0.95f).fits);
}

TEST(LayoutText, ShrinksALongWordUntilItFitsTheWidth) {
  // "abcdefghij" is 50 wide at size 10: it fits 30 at size 6 (steps of 0.25 down to 5.5).
  const TextLayout layout = layout_text("abcdefghij", 30, 100, 10, FakeMeasurer{});
  EXPECT_TRUE(layout.fits);
  EXPECT_FLOAT_EQ(layout.size, 6);
  EXPECT_EQ(layout.lines, (Lines{"abcdefghij"}));
}

TEST(LayoutText, StopsAtTheShrinkLimitAndSaysItDoesNotFit) {
  const TextLayout layout = layout_text("aaaa bbbb cccc dddd", 30, 10, 10, FakeMeasurer{});
  EXPECT_FALSE(layout.fits);
  EXPECT_FLOAT_EQ(layout.size, 10 * kMinTextScale);
  for (float w : layout.widths) EXPECT_LE(w, 30);
  // Even then a long word is cut rather than drawn across the box's edge.
  const TextLayout cut = layout_text("abcdefghijklmnopqrstuvwxyz", 30, 100, 10, FakeMeasurer{});
  EXPECT_FALSE(cut.fits);
  EXPECT_GT(cut.lines.size(), 1u);
  for (float w : cut.widths) EXPECT_LE(w, 30);
}

TEST(LayoutText, TextTallerThanTheBoxShrinksUntilItsLinesFit) {
  // Four ideographs, two a line in a 25 wide box: two lines are 2.4 * size high, which fits a
  // 20 high box from size 8.33 down: the step of 8.25.
  const TextLayout layout = layout_text("玩家人數", 25, 20, 10, FakeMeasurer{});
  EXPECT_TRUE(layout.fits);
  EXPECT_FLOAT_EQ(layout.size, 8.25f);
  EXPECT_EQ(layout.lines.size(), 2u);
  EXPECT_LE(layout.height(), 20);
}

TEST(LayoutText, EmptyTextFitsWithoutLines) {
  const TextLayout layout = layout_text("", 10, 10, 10, FakeMeasurer{});
  EXPECT_TRUE(layout.fits);
  EXPECT_TRUE(layout.lines.empty());
}

TEST(Utf8, MalformedBytesReadAsReplacementAndAdvance) {
  std::u32string out;
  for_each_code_point(std::string_view("a\xC3(\xE4\xBD\xA0\xF0\x9F", 8), [&](char32_t c) { out += c; });
  EXPECT_EQ(out, (std::u32string{U'a', kReplacementCharacter, U'(', U'你', kReplacementCharacter, kReplacementCharacter}));
}

}  // namespace
}  // namespace vantrel::desktop
