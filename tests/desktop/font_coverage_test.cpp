// Every character of every text in the sources of the screens (the text catalogue of i18n/, the
// languages' own names, the scenes, the shell and the game; the word lists have their own test) has a glyph, and every
// one but Chinese and full-width punctuation comes from the one Latin face. This reaches the texts of states that no
// scene tour shows (errors, prompts).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frontends/common/text_fit.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/ttf_fonts.h"
#include "platform/utf8.h"

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;

bool is_chinese(char32_t c) {
  return frontends::is_ideograph(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

void add_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The characters of the string literals of a source file, with \uXXXX escapes read.
std::string literal_characters(const std::string& source) {
  std::string out;
  bool inside = false;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (!inside) {
      if (c == '"' && (i == 0 || source[i - 1] != '\'')) inside = true;
      continue;
    }
    if (c == '"' || c == '\n') {
      inside = false;  // the literal's end, or not a literal after all
    } else if (c == '\\' && i + 1 < source.size()) {
      if (source[i + 1] == 'u' && i + 5 < source.size()) {
        add_utf8(out, static_cast<char32_t>(std::stoul(source.substr(i + 2, 4), nullptr, 16)));
        i += 5;
      } else {
        ++i;  // \n, \", \\ and the like: not drawn
      }
    } else {
      out += c;
    }
  }
  return out;
}

TEST(FontCoverage, EveryCharacterOfTheScreenSourcesHasAGlyphFromTheRightFace) {
  const FontChoice choice = find_fonts();
  std::string problems;
  TtfFonts fonts(choice, problems);
  if (choice.bold.family != "Noto Sans" || choice.chinese_bold.family.find("Noto Sans CJK") == std::string::npos) {
    GTEST_SKIP() << "needs " << kFontPackage << " and " << kChineseFontPackage << " (scripts/install-deps.sh desktop)";
  }
  std::set<char32_t> characters;
  std::size_t files = 0;
  const auto read = [&](const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    platform::for_each_code_point(literal_characters(text.str()), [&](char32_t c) { characters.insert(c); });
    ++files;
  };
  const fs::path src = fs::path(VANTREL_SOURCE_DIR) / "src";
  for (const char* dir : {"i18n", "scenes", "shell", "game"}) {
    for (const auto& entry : fs::recursive_directory_iterator(src / dir)) {
      const fs::path& path = entry.path();
      // The word lists (game/words/) have their own test.
      const bool word_list = fs::relative(path, src).parent_path() == fs::path("game") / "words";
      if ((path.extension() != ".cpp" && path.extension() != ".h") || word_list) continue;
      read(path);
    }
  }
  read(src / "platform" / "languages.h");  // each language's own name
  ASSERT_GT(files, 10u);
  // The tables hold the twelve languages: Cyrillic, Turkish and Chinese among them.
  for (char32_t c : {U'ї', U'ı', U'ș', U'重', U'，'}) EXPECT_TRUE(characters.count(c)) << static_cast<unsigned>(c);
  for (char32_t c : characters) {
    if (c < 0x20) continue;
    for (bool bold : {true, false}) {
      EXPECT_TRUE(fonts.has_glyph(c, bold)) << "U+" << std::hex << static_cast<unsigned>(c);
      if (!is_chinese(c)) {
        EXPECT_TRUE(fonts.in_latin_face(c, bold)) << "U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::desktop
