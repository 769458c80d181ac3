// The text-fitting rule with a measurer whose widths are easy to reckon (a Latin character is half
// an em wide, an ideograph or full-width mark one em, a space a quarter) and a breaker that allows
// what Unicode line breaking allows in these texts: after spaces, and between ideographs but not
// before closing or after opening punctuation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/common/text_fit.h"
#include "platform/utf8.h"

namespace vantrel::frontends {
namespace {

using platform::for_each_code_point;
using platform::kReplacementCharacter;
using platform::next_code_point;

bool is_wide(char32_t c) { return is_ideograph(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF); }

class FakeMeasurer final : public TextMeasurer {
 public:
  float width(std::string_view text, float size) const override {
    float w = 0;
    for_each_code_point(text, [&](char32_t c) { w += c == U' ' ? 0.25f : is_wide(c) ? 1.0f : 0.5f; });
    return w * size;
  }
};

class FakeBreaker final : public LineBreaker {
 public:
  void breaks(std::string_view text, std::vector<LineBreak>& out) const override {
    out.assign(text.size(), LineBreak::None);
    std::size_t pos = 0;
    char32_t before = 0;
    std::size_t before_end = 0;
    while (pos < text.size()) {
      const std::size_t start = pos;
      const char32_t c = next_code_point(text, pos);
      if (start > 0) {
        const bool after_space = before == U' ' && c != U' ';
        const bool closing = std::u32string_view(U"，。！」").find(c) != std::u32string_view::npos;
        const bool between_wide = is_wide(before) && is_wide(c) && !closing && before != U'「';
        if (after_space || between_wide) out[before_end - 1] = LineBreak::Allowed;
      }
      before = c;
      before_end = pos;
    }
  }
};

using Lines = std::vector<std::string>;

FittedText fit(std::string_view text, float width, float height = 1000, float min_scale = kMinTextScale) {
  return fit_text(text, width, height, 10, FakeMeasurer{}, FakeBreaker{}, min_scale);
}

struct LinesCase {
  const char* name;
  const char* text;
  float width;  // at size 10: a Latin letter is 5 wide, an ideograph 10, a space 2.5
  Lines expected;
};

class LinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesTest, BreaksWhereAllowedAtTheGivenSize) {
  const LinesCase& c = GetParam();
  const FittedText fitted = fit(c.text, c.width);
  EXPECT_EQ(fitted.lines, c.expected);
  EXPECT_TRUE(fitted.fits);
  EXPECT_FLOAT_EQ(fitted.size, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesTest,
    ::testing::Values(LinesCase{"WholeLineFits", "aa bb", 22.5f, {"aa bb"}},
                      LinesCase{"SpaceAtBreakDropped", "aaaa bbbb", 20, {"aaaa", "bbbb"}},
                      LinesCase{"RunsOfSpacesDropped", "aaaa    bbbb", 20, {"aaaa", "bbbb"}},
                      LinesCase{"InnerDoubleSpaceKept", "Player  1", 200, {"Player  1"}},
                      LinesCase{"LeadingAndTrailingSpacesDropped", "  aa bb  ", 200, {"aa bb"}},
                      // Greedy filling would leave "cc" alone on the second line.
                      LinesCase{"NoShortLastWordAlone", "aaaa bbbb cc", 50, {"aaaa", "bbbb cc"}},
                      LinesCase{"EvenLinesOfIdeographs", "輪流單獨說一個類似您", 70, {"輪流單獨說", "一個類似您"}},
                      // A break at the comma beats an even split that cuts the run of ideographs.
                      LinesCase{"PunctuationBeforeIdeographs",
                                "找到連接更好的區域後，請重試。",
                                110,
                                {"找到連接更好的區域後，", "請重試。"}},
                      // "玩家人" / "數" would leave one ideograph alone.
                      LinesCase{"NoLoneIdeograph", "玩家人數", 35, {"玩家", "人數"}},
                      LinesCase{"OpeningPunctuationStaysWithItsWord", "我們說「是的」", 50, {"我們說", "「是的」"}},
                      LinesCase{"SpaceAfterIdeographicStop", "他將獲勝。 Vantrel", 60, {"他將獲勝。", "Vantrel"}},
                      LinesCase{"LineBreakCharacter", "aa\nbb", 200, {"aa", "bb"}},
                      LinesCase{"EmptyParagraphKept", "aa\n\nbb", 200, {"aa", "", "bb"}},
                      LinesCase{"MultiByteLatin", "Jucător ăă", 40, {"Jucător", "ăă"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitText, BlankTextHasNoLines) {
  for (const char* text : {"", "   ", "\n"}) {
    const FittedText fitted = fit(text, 100);
    EXPECT_TRUE(fitted.lines.empty()) << text;
    EXPECT_TRUE(fitted.fits);
  }
}

TEST(FitText, KeepsTheGivenSizeWhenItFits) {
  const FittedText fitted = fit_text("aa bb", 100, 12, 10, FakeMeasurer{}, FakeBreaker{});
  EXPECT_TRUE(fitted.fits);
  EXPECT_FLOAT_EQ(fitted.size, 10);
  EXPECT_EQ(fitted.lines, (Lines{"aa bb"}));
  EXPECT_FLOAT_EQ(fitted.widths[0], 22.5f);
  EXPECT_FLOAT_EQ(fitted.line_height, 10 * kLineSpacing);
}

TEST(FitText, ShrinksToTheLargestStepThatFits) {
  // At size 10, "aaaa aaaa" is 42.5 wide: two lines (24 high) in a 40 x 20 box. It fits on one
  // line once 4.25 * size <= 40, that is at size 9.41, a step of 9.25 (1 - 3 * 0.025).
  const FittedText fitted = fit("aaaa aaaa", 40, 20);
  EXPECT_TRUE(fitted.fits);
  EXPECT_FLOAT_EQ(fitted.size, 9.25f);
  EXPECT_EQ(fitted.lines.size(), 1u);
  EXPECT_LE(fitted.widths[0], 40);
  // One step larger does not fit.
  EXPECT_FALSE(fit("aaaa aaaa", 40, 20, 0.95f).fits);
}

TEST(FitText, TextTallerThanTheBoxShrinksUntilItsLinesFit) {
  // Two lines of two ideographs in a 25 wide box are 2.4 * size high: a 20 high box takes them
  // from size 8.33 down, the step of 8.25.
  const FittedText fitted = fit("玩家人數", 25, 20);
  EXPECT_TRUE(fitted.fits);
  EXPECT_FLOAT_EQ(fitted.size, 8.25f);
  EXPECT_EQ(fitted.lines, (Lines{"玩家", "人數"}));
  EXPECT_LE(fitted.height(), 20);
}

TEST(FitText, AShortWordOfIdeographsShrinksRatherThanSplits) {
  // "重試" is 20 wide in a 15 wide box: whole on one line at 7.5; so is "找到了！", which is 40
  // wide in a 30 wide box, at 7.5 as well.
  for (const char* text : {"重試", "找到了！"}) {
    const float width = std::string_view(text) == "重試" ? 15 : 30;
    const FittedText fitted = fit(text, width);
    EXPECT_TRUE(fitted.fits) << text;
    EXPECT_EQ(fitted.lines, (Lines{text}));
    EXPECT_FLOAT_EQ(fitted.size, 7.5f) << text;
  }
}

TEST(FitText, ShrinksALongWordUntilItFitsTheWidth) {
  // "abcdefghij" is 50 wide at size 10: it fits 30 at size 6 (steps of 0.25 down to 5.5).
  const FittedText fitted = fit("abcdefghij", 30, 100);
  EXPECT_TRUE(fitted.fits);
  EXPECT_FLOAT_EQ(fitted.size, 6);
  EXPECT_EQ(fitted.lines, (Lines{"abcdefghij"}));
}

TEST(FitText, StopsAtTheShrinkLimitAndSaysItDoesNotFit) {
  const FittedText tall = fit("aaaa bbbb cccc dddd", 30, 10);
  EXPECT_FALSE(tall.fits);
  EXPECT_FLOAT_EQ(tall.size, 10 * kMinTextScale);
  for (float w : tall.widths) EXPECT_LE(w, 30);
  // Even then a long word is cut rather than drawn across the box's edge.
  const FittedText cut = fit("abcdefghijklmnopqrstuvwxyz", 30, 100);
  EXPECT_FALSE(cut.fits);
  EXPECT_GT(cut.lines.size(), 1u);
  for (float w : cut.widths) EXPECT_LE(w, 30);
}

TEST(FitText, AWordCutBetweenTwoLettersEndsItsLineWithAHyphen) {
  // At the smallest size (5.5) a letter is 2.75 wide: nine letters and a hyphen fill 27.5 of 30.
  // The pieces are as many as needed and about as long as each other.
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", {"abcdefghi-", "jklmnopq-", "rstuvwxyz"}},
      {"abcdefghij1234567890", {"abcdefg-", "hij123-", "4567890"}},
      // A cut after a mark of its own takes no hyphen: the word is already broken there.
      {"aaaaaaaaa.bbbbbb", {"aaaaaaaaa.", "bbbbbb"}},
      {"aaaaaaaaa-bbbbbb", {"aaaaaaaaa-", "bbbbbb"}},
  };
  for (const Case& c : cases) {
    const FittedText cut = fit(c.text, 30, 100);
    EXPECT_EQ(cut.lines, c.lines) << c.text;
    for (float w : cut.widths) EXPECT_LE(w, 30) << c.text;
  }
}

TEST(FitText, AWordShrinksToAlmostHalfItsSizeAndNoFurther) {
  // "abcdefghij" is 50 wide at size 10. In a box 27.5 wide it fits at 5.5; in one 26 wide it
  // would fit at 5.0 (25 wide), but 5.5 is as small as a label gets: it is cut instead.
  const FittedText last = fit("abcdefghij", 27.5f, 100);
  EXPECT_TRUE(last.fits);
  EXPECT_FLOAT_EQ(last.size, 5.5f);
  EXPECT_EQ(last.lines, (Lines{"abcdefghij"}));
  const FittedText beyond = fit("abcdefghij", 26, 100);
  EXPECT_FALSE(beyond.fits);
  EXPECT_FLOAT_EQ(beyond.size, 5.5f);
  EXPECT_EQ(beyond.lines.size(), 2u);
}

TEST(FitText, CutsAWordBetweenLettersNotBetweenALetterAndItsMarks) {
  // "e" followed by a combining acute accent (U+0301) is one letter, and so is a Devanagari,
  // Thai or pointed Hebrew letter with its vowel signs; a consonant after a virama belongs to
  // the one before. No cut may fall inside.
  const std::string words[] = {
      "aaaaaaae\xCC\x81"
      "bbbbbbbbbbbb",
      "नमस्तेनमस्तेनमस्तेनमस्ते", "สวัสดีสวัสดีสวัสดีสวัสดี", "שָׁלוֹםשָׁלוֹםשָׁלוֹםשָׁלוֹם"};
  for (const std::string& word : words) {
    const FittedText cut = fit(word, 20, 100);
    EXPECT_FALSE(cut.fits) << word;
    ASSERT_GT(cut.lines.size(), 1u) << word;
    for (std::size_t i = 1; i < cut.lines.size(); ++i) {
      const std::string& line = cut.lines[i];
      std::size_t pos = 0;
      const char32_t first = next_code_point(line, pos);
      const bool mark = first == 0x0301 || (first >= 0x093A && first <= 0x094F) || first == 0x0E31 ||
                        (first >= 0x0E34 && first <= 0x0E3A) || (first >= 0x0591 && first <= 0x05C7);
      EXPECT_FALSE(mark) << word << ": line " << i << " starts with U+" << std::hex << static_cast<unsigned>(first);
      const std::string& before = cut.lines[i - 1];
      EXPECT_EQ(before.find("\u094D-"), std::string::npos) << "a cut after a virama: " << before;
    }
  }
}

TEST(FitText, ACharacterWiderThanTheBoxStillGetsALine) {
  const FittedText fitted = fit("人", 3);
  EXPECT_FALSE(fitted.fits);
  EXPECT_EQ(fitted.lines, (Lines{"人"}));
}

// A real font's line can be wider than its pieces measured apart (kerning where two pieces meet,
// advances rounded per call): here every space between two letters adds a tenth of an em. The
// breaks must still give lines that fit, not one line that overflows and a text cut to pieces.
class KerningMeasurer final : public TextMeasurer {
 public:
  float width(std::string_view text, float size) const override {
    float w = FakeMeasurer{}.width(text, size);
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      if (text[i] == ' ' && text[i - 1] != ' ' && text[i + 1] != ' ') w += 0.1f * size;
    }
    return w;
  }
};

TEST(FitText, LinesMeasuredWholeFitWhenTheyComeOutWiderThanTheirPieces) {
  // Ten words of two letters: 10 ems and 9 spaces of a quarter em, 12.25 em as pieces, 13.15 whole.
  const std::string text = "aa bb cc dd ee ff gg hh ii jj";
  for (const float width : {125.0f, 130.0f, 70.0f}) {
    SCOPED_TRACE(width);
    const FittedText fitted = fit_text(text, width, 1000, 10, KerningMeasurer{}, FakeBreaker{});
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.size, 10);
    EXPECT_GE(fitted.lines.size(), 2u);
    for (const float w : fitted.widths) EXPECT_LE(w, width);
  }
}

// A breaker that counts how often it is asked, breaking as FakeBreaker does.
class CountingBreaker final : public LineBreaker {
 public:
  void breaks(std::string_view text, std::vector<LineBreak>& out) const override {
    ++calls;
    FakeBreaker{}.breaks(text, out);
  }
  mutable int calls = 0;
};

// A text whose every paragraph fits its line is laid out without asking where lines may break
// (the page's breaker lays the text out in the document); one that needs a break still asks, and
// a line wider as pieces than measured whole stays whole.
TEST(FitText, TextThatFitsItsLinesIsNotBroken) {
  struct Case {
    const char* text;
    float width;
    float height;
    Lines lines;
    bool asks;
  };
  // At size 10 a letter is 5 wide, a space 2.5; a line is 12 high.
  const Case cases[] = {
      {"aa bb", 22.5f, 1000, {"aa bb"}, false},
      {"  aa bb \n\ncc\t", 22.5f, 1000, {"aa bb", "", "cc"}, false},
      {"aaaa bbbb", 20, 1000, {"aaaa", "bbbb"}, true},
      {"aa\nbb\ncc", 50, 30, {"aa", "bb", "cc"}, true},  // three lines are taller than the box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CountingBreaker breaker;
    const FittedText fitted = fit_text(c.text, c.width, c.height, 10, FakeMeasurer{}, breaker);
    if (c.asks) {
      EXPECT_GT(breaker.calls, 0);
    } else {
      EXPECT_EQ(breaker.calls, 0);
      EXPECT_EQ(fitted.lines, c.lines);
      EXPECT_TRUE(fitted.fits);
      EXPECT_EQ(fitted.size, 10);
      ASSERT_EQ(fitted.widths.size(), fitted.lines.size());
      for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        EXPECT_FLOAT_EQ(fitted.widths[i], FakeMeasurer{}.width(fitted.lines[i], 10));
      }
    }
  }
  // Measured whole, "aa bb" is 23.5 (a tenth of an em where a space meets two letters); a box of
  // that width takes it on one line.
  const FittedText kerned = fit_text("aa bb", 23.5f, 1000, 10, KerningMeasurer{}, FakeBreaker{});
  EXPECT_EQ(kerned.lines, (Lines{"aa bb"}));
}

TEST(Utf8, MalformedBytesReadAsReplacementAndAdvance) {
  std::u32string out;
  for_each_code_point(std::string_view("a\xC3(\xE4\xBD\xA0\xF0\x9F", 8), [&](char32_t c) { out += c; });
  EXPECT_EQ(out,
            (std::u32string{U'a', kReplacementCharacter, U'(', U'你', kReplacementCharacter, kReplacementCharacter}));
}

}  // namespace
}  // namespace vantrel::frontends
