#include <algorithm>
// Every text of every scene, in each of the twelve languages, and every word of every list, laid
// out with the real fonts as the window draws them: each fits its label's box without shrinking
// below the limit, the fonts have a glyph for each of its characters, and every letter but
// Chinese comes from the one Latin face.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "frontends/common/fit_groups.h"
#include "frontends/common/text_fit.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/desktop/unicode_line_breaker.h"
#include "game/words/catalogue.h"
#include "platform/languages.h"
#include "platform/utf8.h"
#include "scene_tour.h"

namespace vantrel::desktop {
namespace {

using frontends::FittedText;
using frontends::is_ideograph;
using platform::for_each_code_point;
using testing::DrawnText;
using testing::SceneState;

// The window draws at its own scale; a layout must fit at the reference size and at the scale
// of the window as it first opens (540 x 960).
constexpr float kScales[] = {1.0f, 0.5f};

class RealFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    choice_ = find_fonts();
    std::string problems;
    fonts_ = std::make_unique<TtfFonts>(choice_, problems);
    problems_ = problems;
  }
  static void TearDownTestSuite() { fonts_.reset(); }

  void SetUp() override {
    if (choice_.bold.family != "Noto Sans" || choice_.chinese_bold.family.find("Noto Sans CJK") == std::string::npos ||
        !fonts_->usable()) {
      GTEST_SKIP() << "needs Noto Sans and Noto Sans CJK: scripts/install-deps.sh desktop installs " << kFontPackage
                   << " and " << kChineseFontPackage << " (found \"" << choice_.bold.family << "\" and \""
                   << choice_.chinese_bold.family << "\"; " << problems_ << ")";
    }
  }

  // Why the text does not fit its box at that scale, or nothing.
  static std::string misfit(const DrawnText& text, float scale) {
    const engine::DrawCommand& c = text.command;
    const TtfMeasurer measurer(*fonts_, c.bold);
    const float size = c.font_size * scale;
    const float min_scale = frontends::min_text_scale(c.min_scale);
    const FittedText layout = frontends::fit_text(c.text, c.rect.w * scale, c.rect.h * scale, size, measurer,
                                                  UnicodeLineBreaker{}, min_scale);
    if (layout.fits && layout.size >= size * min_scale - 1e-3f) return {};
    std::ostringstream why;
    why << text.object << " " << ::testing::PrintToString(c.text) << " at scale " << scale << ": "
        << layout.lines.size() << " line(s), " << layout.height() << " high in a " << c.rect.w * scale << " x "
        << c.rect.h * scale << " box at size " << layout.size << " of " << size;
    return why.str();
  }

  // The characters without a glyph, and the letters that would come from the Chinese face
  // although they are not Chinese (a full-width mark may: it belongs to Chinese text).
  static std::string missing_glyphs(const DrawnText& text) {
    std::string missing;
    for_each_code_point(text.command.text, [&](char32_t c) {
      const auto code = "U+" + std::to_string(static_cast<unsigned>(c)) + " ";
      if (c != U' ' && !fonts_->has_glyph(c, text.command.bold)) missing += code;
      const bool chinese = is_ideograph(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
      if (!chinese && !fonts_->in_latin_face(c, text.command.bold)) missing += "not in the Latin face: " + code;
    });
    return missing;
  }

  static FontChoice choice_;
  static std::unique_ptr<TtfFonts> fonts_;
  static std::string problems_;
};

FontChoice RealFont::choice_;
std::unique_ptr<TtfFonts> RealFont::fonts_;
std::string RealFont::problems_;

class SceneTexts : public RealFont, public ::testing::WithParamInterface<platform::DeviceLanguage> {};

TEST_P(SceneTexts, EveryLabelFitsItsBoxInEveryState) {
  const std::string tag(platform::language_tag(GetParam()));
  std::string problems;
  const std::vector<SceneState> states = testing::tour_scenes(tag, problems);
  ASSERT_EQ(problems, "") << "the scenes could not be driven into every state";
  std::size_t checked = 0;
  for (const SceneState& state : states) {
    EXPECT_FALSE(state.texts.empty()) << state.name << " draws no text";
    for (const DrawnText& text : state.texts) {
      // A label in the middle of a transform is not what the player reads.
      EXPECT_EQ(text.command.scale_x, 1) << state.name << ": " << text.object << " is squeezed";
      for (float scale : kScales) {
        const std::string why = misfit(text, scale);
        EXPECT_EQ(why, "") << tag << ", " << state.name;
      }
      EXPECT_EQ(missing_glyphs(text), "") << tag << ", " << state.name << ": " << text.object;
      ++checked;
    }
  }
  // Every state draws its labels: the tour reaches the scenes at all.
  EXPECT_GT(checked, 40u);
}

// The texts of a group (the captions of a row, the language names, two answers side by side) are
// drawn at one size: the smallest any of them fits at, and at that size each of them fits whole,
// never below its own limit ("Abbrechen" once stood at 12 px beside "Cancel" at 21 px).
TEST_P(SceneTexts, TheTextsOfAGroupShareOneSizeAtWhichEachFits) {
  const std::string tag(platform::language_tag(GetParam()));
  std::string problems;
  const std::vector<SceneState> states = testing::tour_scenes(tag, problems);
  ASSERT_EQ(problems, "");
  std::size_t grouped = 0;
  for (const SceneState& state : states) {
    for (float scale : kScales) {
      engine::DrawList list;
      for (const DrawnText& text : state.texts) {
        engine::DrawCommand c = text.command;
        c.rect = engine::Rect{c.rect.x * scale, c.rect.y * scale, c.rect.w * scale, c.rect.h * scale};
        c.font_size *= scale;
        list.push_back(c);
      }
      auto layout = [](const engine::DrawCommand& c) {
        return frontends::fit_text(c.text, c.rect.w, c.rect.h, c.font_size, TtfMeasurer(*fonts_, c.bold),
                                   UnicodeLineBreaker{}, frontends::min_text_scale(c.min_scale));
      };
      const engine::DrawList given = list;
      frontends::share_group_sizes(list, [&](const engine::DrawCommand& c) { return layout(c).size / c.font_size; });
      std::map<int, float> size_of_group;
      for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::DrawCommand& c = list[i];
        if (c.fit_group == 0) {
          EXPECT_EQ(c.font_size, given[i].font_size);
          continue;
        }
        ++grouped;
        const std::string where =
            tag + ", " + state.name + ", " + state.texts[i].object + " at scale " + std::to_string(scale);
        const auto [it, first] = size_of_group.emplace(c.fit_group, c.font_size);
        EXPECT_FLOAT_EQ(c.font_size, it->second) << where << ": not the size of its group";
        const FittedText fitted = layout(c);
        EXPECT_TRUE(fitted.fits) << where;
        EXPECT_FLOAT_EQ(fitted.size, c.font_size) << where << ": shrinks again at its group's size";
        EXPECT_GE(c.font_size, given[i].font_size * frontends::min_text_scale(c.min_scale) - 1e-3f) << where;
      }
    }
  }
  EXPECT_GT(grouped, 20u) << "the tour reaches the grouped texts";
}

std::vector<platform::DeviceLanguage> row_languages() {
  std::vector<platform::DeviceLanguage> languages;
  languages.reserve(platform::kLanguages.size());
  for (const platform::Language& row : platform::kLanguages) languages.push_back(row.language);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, SceneTexts, ::testing::ValuesIn(row_languages()), [](const auto& info) {
  std::string name(platform::language_tag(info.param));
  std::replace(name.begin(), name.end(), '-', '_');  // a test name holds no '-'
  return name;
});

class WordTexts : public RealFont, public ::testing::WithParamInterface<int> {};

TEST_P(WordTexts, EveryWordFitsTheCard) {
  const DrawnText label = testing::word_label();
  ASSERT_EQ(label.object, "texto_palabra");
  ASSERT_GT(label.command.font_size, 0);
  const auto language = static_cast<words::ListLanguage>(GetParam());
  const auto texts = words::interned_texts(language);
  ASSERT_FALSE(texts.empty());
  for (std::string_view word : texts) {
    DrawnText text = label;
    text.command.text = std::string(word);
    for (float scale : kScales) EXPECT_EQ(misfit(text, scale), "");
    EXPECT_EQ(missing_glyphs(text), "") << ::testing::PrintToString(text.command.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, WordTexts, ::testing::Range(0, static_cast<int>(words::kListCount)));

TEST_F(RealFont, TakesNotoSansForLettersAndTheTraditionalChineseFaceForTheRest) {
  EXPECT_EQ(choice_.bold.family, "Noto Sans");
  EXPECT_EQ(choice_.regular.family, "Noto Sans");
  EXPECT_NE(choice_.chinese_bold.family.find("Noto Sans CJK TC"), std::string::npos) << choice_.chinese_bold.family;
  EXPECT_EQ(choice_.missing, "") << "no face has these characters";
  EXPECT_EQ(choice_.warning, "");
  // What the Latin face lacks is Chinese and full-width punctuation; the Catalan middle dot, the
  // Turkish dotless i and the Ukrainian letters are all its own.
  for_each_code_point(choice_.bold.missing, [&](char32_t c) {
    EXPECT_TRUE(is_ideograph(c) || c >= 0x3000) << static_cast<unsigned>(c);
    EXPECT_TRUE(fonts_->has_glyph(c, true)) << static_cast<unsigned>(c);
    EXPECT_TRUE(fonts_->has_glyph(c, false)) << static_cast<unsigned>(c);
  });
  for (char32_t c : {U'·', U'ı', U'İ', U'ş', U'ș', U'ț', U'Є', U'Ї', U'Ґ', U'’', U'«'}) {
    EXPECT_TRUE(fonts_->in_latin_face(c, true)) << static_cast<unsigned>(c);
    EXPECT_TRUE(fonts_->in_latin_face(c, false)) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace vantrel::desktop
