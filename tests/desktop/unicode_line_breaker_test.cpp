// Where Unicode line breaking, through libunibreak, lets the game's texts break.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/desktop/unicode_line_breaker.h"

namespace vantrel::desktop {
namespace {

using frontends::LineBreak;

// The text with a '|' wherever a line may break (the end of the text is left out).
std::string marked(std::string_view text) {
  std::vector<LineBreak> breaks;
  UnicodeLineBreaker{}.breaks(text, breaks);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 < text.size() && breaks[i] != LineBreak::None) out += '|';
  }
  return out;
}

struct BreakCase {
  const char* text;
  const char* expected;
};

class UnicodeBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(UnicodeBreaks, AllowsWhatTheAlgorithmAllows) { EXPECT_EQ(marked(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeBreaks,
    ::testing::Values(BreakCase{"Number of players", "Number |of |players"},
                      // Never before a question or exclamation mark, even after a space.
                      BreakCase{"Jucător ?", "Jucător ?"}, BreakCase{"Finde den Vantrel!", "Finde |den |Vantrel!"},
                      // The Catalan middle dot and the apostrophe hold a word together; a hyphen does not.
                      BreakCase{"intel·ligència", "intel·ligència"}, BreakCase{"l'Vantrel", "l'Vantrel"},
                      BreakCase{"Torna-ho a", "Torna-|ho |a"},
                      // Between ideographs, not before closing or after opening punctuation.
                      BreakCase{"請重試。", "請|重|試。"}, BreakCase{"說「是」", "說|「是」"},
                      BreakCase{"找到Vantrel！", "找|到|Vantrel！"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(UnicodeLineBreaker, NoBreakInsideACharacterAndOneEntryPerByte) {
  const std::string text = "Ünlü 重試";
  std::vector<LineBreak> breaks;
  UnicodeLineBreaker{}.breaks(text, breaks);
  ASSERT_EQ(breaks.size(), text.size());
  EXPECT_EQ(breaks[0], LineBreak::None);  // inside the two bytes of Ü
  EXPECT_EQ(marked("\n"), "\n");
}

TEST(UnicodeLineBreaker, MalformedTextStillBreaksOnlyBetweenCharacters) {
  // A lone continuation byte and a sequence cut short, between words.
  const std::string text = "ab \x80\xE4\xBD cd ef";
  std::vector<LineBreak> breaks;
  UnicodeLineBreaker{}.breaks(text, breaks);
  ASSERT_EQ(breaks.size(), text.size());
  EXPECT_EQ(breaks[0], LineBreak::None);  // inside "ab"
  EXPECT_EQ(breaks[text.size() - 2], LineBreak::None);  // inside "ef"
}

}  // namespace
}  // namespace vantrel::desktop
