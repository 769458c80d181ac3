#pragma once

// Finds the typefaces the game draws its texts with: Noto Sans for every Latin, Cyrillic and
// Turkish letter and the general punctuation, and a face of Noto Sans CJK for what Noto Sans
// lacks, which is Chinese and its full-width punctuation: the traditional-Chinese face as written
// in Taiwan, and for texts in simplified characters the simplified-Chinese face as written in
// mainland China (fontconfig picks each inside the collection when asked for the language zh-tw
// or zh-cn). One face for all the letters of a language keeps their dots, accents and weights
// alike. Whatever else a player types (Arabic, Hebrew, Devanagari, Thai, emoji) comes from the
// faces fontconfig offers for each character (FontFallback).

#include <fontconfig/fontconfig.h>

#include <map>
#include <string>
#include <tuple>

namespace vantrel::desktop {

// The Debian packages that bring the faces: Noto Sans and the faces of other scripts, the
// Chinese faces, and the colour emoji.
inline constexpr const char* kFontPackage = "fonts-noto-core";
inline constexpr const char* kChineseFontPackage = "fonts-noto-cjk";
inline constexpr const char* kEmojiFontPackage = "fonts-noto-color-emoji";

struct FontFace {
  std::string path;  // empty: no face
  int index = 0;  // the face inside a collection file
  std::string family;
  std::string style;
  std::string missing;  // the characters of the coverage sample this face lacks (UTF-8)
  bool colour = false;  // its glyphs are pictures in colour (the emoji's)
};

struct FontChoice {
  FontFace bold;  // Noto Sans, or the best substitute
  FontFace regular;  // may be the bold face when there is no regular one
  FontFace chinese_bold;  // for what `bold` lacks; empty path when nothing is missing
  FontFace chinese_regular;  // for what `regular` lacks
  // The same in simplified characters; empty paths when no such face is installed (the
  // traditional ones draw then).
  FontFace simplified_bold;
  FontFace simplified_regular;
  std::string missing;  // sample characters no chosen face has
  std::string warning;  // empty when every character is covered by the intended faces
};

// Characters the faces must have: every script and punctuation mark the game's texts use.
extern const char* const kCoverageSample;

FontChoice find_fonts();

// The installed face that draws a character none of the chosen faces has, as fontconfig ranks
// them for Noto Sans of that weight (for an emoji, a colour face first), asked once per character
// and remembered. fontconfig is set up at the first question.
class FontFallback {
 public:
  FontFallback() = default;
  ~FontFallback();
  FontFallback(const FontFallback&) = delete;
  FontFallback& operator=(const FontFallback&) = delete;

  // An empty path when no installed face has the character.
  const FontFace& face_for(char32_t c, bool bold, bool emoji);

 private:
  FcConfig* config_ = nullptr;
  bool set_up_ = false;
  std::map<std::tuple<char32_t, bool, bool>, FontFace> found_;
};

}  // namespace vantrel::desktop
