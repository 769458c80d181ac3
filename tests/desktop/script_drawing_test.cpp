// Words in any script the machine has a face for are drawn, shaped and in their direction: the
// runs a line is cut into, the faces that draw them, the colours of emoji, and the words no face
// can draw.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/text_runs.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/desktop/unicode_line_breaker.h"

namespace vantrel::desktop {
namespace {

// Face 0 for ASCII, 1 for anything else: enough to see where runs start and end.
std::vector<TextRun> runs_of(const std::string& text) {
  return visual_runs(text, [](char32_t c, const std::size_t* previous, char32_t) -> std::size_t {
    if (previous && attaches_to_previous(c)) return *previous;
    return c < 0x80 ? 0 : 1;
  });
}

std::string describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) out += "[" + run.text + (run.right_to_left ? " rtl " : " ltr ") + run.script + "]";
  return out;
}

TEST(TextRuns, ALineIsCutByFaceScriptAndDirectionAndDrawnInVisualOrder) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"word", "[word ltr Latn]"},
      // A right-to-left word is one run; a line that starts with it reads from the right, so
      // what follows it stands on its left.
      {"שלום", "[שלום rtl Hebr]"},
      {"שלום abc", "[abc ltr Latn][  rtl Latn][שלום rtl Hebr]"},
      {"abc שלום", "[abc  ltr Latn][שלום rtl Hebr]"},
      // A number inside Arabic keeps its digits' order.
      {"مرحبا 42", "[42 ltr Zyyy][  rtl Zyyy][مرحبا rtl Arab]"},
      {"مرحبا٤٢", "[٤٢ ltr Arab][مرحبا rtl Arab]"},
      // Devanagari's marks and the emoji's modifier and joiner stay with what they belong to.
      {"नमस्ते", "[नमस्ते ltr Deva]"},
      {"👍🏽", "[👍🏽 ltr Zyyy]"},
      {"a👨‍👩‍👧", "[a ltr Latn][👨‍👩‍👧 ltr Zyyy]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(runs_of(c.text)), c.runs) << c.text;
}

class Scripts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    choice_ = find_fonts();
    fonts_ = std::make_unique<TtfFonts>(choice_, problems_);
  }
  static void TearDownTestSuite() { fonts_.reset(); }
  void SetUp() override {
    if (!fonts_->usable()) GTEST_SKIP() << "no font: " << problems_;
  }

  // The line drawn in dark ink on a transparent surface: how many pixels it inks, and how many
  // of them are of a strong colour (red, green or blue well apart from the others).
  struct Ink {
    int inked = 0, coloured = 0, width = 0;
  };
  static Ink draw(const std::string& text, int size) {
    Ink ink;
    ink.width = static_cast<int>(fonts_->width(text, size, true));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ink.width + 20, size * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 20, 60, 0));
    fonts_->draw_line(s, text, size, true, 10, size * 3 / 2, SDL_Color{40, 20, 60, 255});
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
        if (a < 128) continue;
        ++ink.inked;
        if (std::max({r, g, b}) - std::min({r, g, b}) > 120) ++ink.coloured;
      }
    }
    SDL_FreeSurface(s);
    return ink;
  }

  static FontChoice choice_;
  static std::string problems_;
  static std::unique_ptr<TtfFonts> fonts_;
};

FontChoice Scripts::choice_;
std::string Scripts::problems_;
std::unique_ptr<TtfFonts> Scripts::fonts_;

TEST_F(Scripts, WordsOfEveryScriptWithAnInstalledFaceAreDrawn) {
  for (const char* word : {"مرحبا", "שלום", "नमस्ते", "สวัสดี", "🎉", "👍🏽", "café ☕", "Ελλάδα", "東京", "서울"}) {
    EXPECT_TRUE(fonts_->can_draw(word, true)) << word;
    EXPECT_TRUE(fonts_->can_draw(word, false)) << word;
    const Ink ink = draw(word, 60);
    EXPECT_GT(ink.inked, 100) << word;
  }
}

TEST_F(Scripts, FontconfigOffersTheFaceOfTheScriptAndAColourFaceForAnEmoji) {
  FontFallback fallback;
  struct Case {
    char32_t c;
    bool emoji;
    const char* family;  // part of the family offered; empty: none
    bool colour;
  };
  const Case cases[] = {
      {U'ب', false, "Arabic", false}, {U'ש', false, "Hebrew", false}, {U'न', false, "Devanagari", false},
      {U'ส', false, "Thai", false},   {U'🎉', true, "Emoji", true},    {0x0378, false, "", false},
  };
  for (const Case& c : cases) {
    const FontFace& face = fallback.face_for(c.c, true, c.emoji);
    if (*c.family == '\0') {
      EXPECT_EQ(face.path, "") << "U+" << std::hex << static_cast<unsigned>(c.c);
      continue;
    }
    EXPECT_NE(face.family.find(c.family), std::string::npos) << face.family;
    EXPECT_EQ(face.colour, c.colour) << face.family;
    // Asked again, the same answer, remembered.
    EXPECT_EQ(&fallback.face_for(c.c, true, c.emoji), &face);
  }
}

TEST_F(Scripts, ArabicLettersAreJoinedAsAWordIs) {
  // Joined, the middle forms of beh are far narrower than three letters standing alone.
  const float alone = fonts_->width("ب", 60, true);
  EXPECT_LT(fonts_->width("ببب", 60, true), 3 * alone * 0.8f);
}

TEST_F(Scripts, EmojiKeepTheirColoursAndTheSizeOfTheText) {
  const Ink emoji = draw("🎉", 60);
  EXPECT_GT(emoji.coloured, 200) << "drawn in colour, not in the ink";
  EXPECT_FALSE(fonts_->has_colour("café", true));
  EXPECT_TRUE(fonts_->has_colour("party 🎉", true));
  // As wide as a wide letter of the same size, not as the face's own 109-pixel bitmaps.
  EXPECT_GT(emoji.width, 50);
  EXPECT_LT(emoji.width, 90);
  EXPECT_EQ(draw("word", 60).coloured, 0) << "text is in the ink alone";
}

TEST_F(Scripts, ACharacterNoFaceHasCannotBeDrawn) {
  // U+0378 is assigned to nothing, so no face draws it; a joiner needs no glyph of its own.
  for (const char* word : {"\u0378", "ab\u0378"}) EXPECT_FALSE(fonts_->can_draw(word, true)) << word;
  EXPECT_TRUE(fonts_->can_draw("a\u200Db", true));
  const FontCoverage coverage(*fonts_);
  EXPECT_FALSE(coverage.can_show("x\u0378"));
  EXPECT_TRUE(coverage.can_show("שלום"));
}

TEST_F(Scripts, SimplifiedChineseIsDrawnWithTheMainlandFaceAndTraditionalWithTaiwans) {
  if (choice_.simplified_bold.path.empty()) GTEST_SKIP() << "needs " << kChineseFontPackage;
  EXPECT_NE(choice_.simplified_bold.family.find("Noto Sans CJK SC"), std::string::npos)
      << choice_.simplified_bold.family;
  EXPECT_NE(choice_.chinese_bold.family.find("Noto Sans CJK TC"), std::string::npos) << choice_.chinese_bold.family;
  EXPECT_NE(choice_.simplified_bold.index, choice_.chinese_bold.index);
  // 骨 is written differently on the mainland and in Taiwan; Latin letters do not change.
  auto pixels = [&](const char* text, bool simplified) {
    fonts_->set_simplified_chinese(simplified);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    fonts_->draw_line(s, text, 100, true, 10, 100);
    std::vector<Uint8> out(static_cast<const Uint8*>(s->pixels),
                           static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
    SDL_FreeSurface(s);
    return out;
  };
  EXPECT_NE(pixels("骨", true), pixels("骨", false));
  EXPECT_EQ(pixels("Wort", true), pixels("Wort", false));
  fonts_->set_simplified_chinese(false);
}

TEST_F(Scripts, EmojiFitOnOneLineWhereTheyHaveRoom) {
  UnicodeLineBreaker breaker;
  TtfMeasurer measurer(*fonts_, true);
  const frontends::FittedText fitted = frontends::fit_text("🎉🐱👍🏽", 310, 175, 75, measurer, breaker, 0.36f);
  EXPECT_EQ(fitted.lines.size(), 1u) << fitted.lines[0] << " " << fonts_->width("🎉🐱👍🏽", 75, true);
}

}  // namespace
}  // namespace vantrel::desktop
