// The golden text-fitting cases of tests/golden/text_fit_cases.tsv with the desktop's real fonts:
// each text comes out at the expected size in the expected lines. The web page's test in
// tests/web/ checks the same cases in Chromium, so both front ends decide alike.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/text_fit.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/desktop/unicode_line_breaker.h"

namespace vantrel::desktop {
namespace {

// Reads tab-separated cases from a file, fits each text with the real fonts and line breaker, and
// compares size, lines and whether it fitted. Trouble with the fonts or the file gathers in one
// string, which must be empty before a case is checked. Without the expected font families the
// test is skipped, since other glyph widths would give other sizes.
struct GoldenCase {
  std::string name, text;
  float width = 0, height = 0, size = 0;
  bool bold = false;
  float expected_size = 0;
  std::string expected_lines;  // " | " between lines
};

// An empty field between separators is kept, but one after the last separator is lost: "a\t" gives
// one field, not two.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

std::vector<GoldenCase> read_cases(std::string& problems) {
  std::ifstream in(VANTREL_TEXT_FIT_CASES);
  if (!in) problems += "cannot read " VANTREL_TEXT_FIT_CASES "\n";
  std::vector<GoldenCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() != 8) {
      problems += "not 8 fields: " + line + "\n";
      continue;
    }
    // A size of "?" is read as 0, which no fitted size above 0.01 matches. Any other text that is
    // not a number makes std::stof throw.
    cases.push_back({f[0], f[1], std::stof(f[2]), std::stof(f[3]), std::stof(f[4]), f[5] == "1",
                     f[6] == "?" ? 0 : std::stof(f[6]), f[7]});
  }
  return cases;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? " | " : "") + lines[i];
  return out;
}

TEST(TextFitGolden, TheDesktopFitsEveryCaseAsExpected) {
  const FontChoice choice = find_fonts();
  std::string problems;
  TtfFonts fonts(choice, problems);
  if (choice.bold.family != "Noto Sans" || choice.chinese_bold.family.find("Noto Sans CJK") == std::string::npos) {
    GTEST_SKIP() << "needs " << kFontPackage << " and " << kChineseFontPackage << " (scripts/install-deps.sh desktop)";
  }
  const std::vector<GoldenCase> cases = read_cases(problems);
  ASSERT_EQ(problems, "");
  ASSERT_FALSE(cases.empty());
  const UnicodeLineBreaker breaker;
  for (const GoldenCase& c : cases) {
    const TtfMeasurer measurer(fonts, c.bold);
    const frontends::FittedText fitted = frontends::fit_text(c.text, c.width, c.height, c.size, measurer, breaker);
    // A name that starts with "cut_" marks a text that must not fit; rfind from position 0 tests
    // the prefix alone.
    EXPECT_EQ(fitted.fits, c.name.rfind("cut_", 0) != 0) << c.name;
    EXPECT_NEAR(fitted.size, c.expected_size, 0.01) << c.name;
    // The message carries the name and the fitted size, with a tab between them.
    EXPECT_EQ(joined(fitted.lines), c.expected_lines) << c.name << "\t" << fitted.size;
  }
}

}  // namespace
}  // namespace vantrel::desktop
