#pragma once

// Finds the typefaces the game draws its texts with: Noto Sans for every Latin, Cyrillic and
// Turkish letter and the general punctuation, and the traditional-Chinese face of Noto Sans CJK
// (fontconfig picks it inside the collection when asked for the language zh-tw) for what Noto
// Sans lacks, which is Chinese and its full-width punctuation. One face for all the letters of a
// language keeps their dots, accents and weights alike.

#include <string>

namespace vantrel::desktop {

// The Debian packages that bring the two faces.
inline constexpr const char* kFontPackage = "fonts-noto-core";
inline constexpr const char* kChineseFontPackage = "fonts-noto-cjk";

struct FontFace {
  std::string path;  // empty: no face
  int index = 0;     // the face inside a collection file
  std::string family;
  std::string style;
  std::string missing;  // the characters of the coverage sample this face lacks (UTF-8)
};

struct FontChoice {
  FontFace bold;             // Noto Sans, or the best substitute
  FontFace regular;          // may be the bold face when there is no regular one
  FontFace chinese_bold;     // for what `bold` lacks; empty path when nothing is missing
  FontFace chinese_regular;  // for what `regular` lacks
  std::string missing;       // sample characters no chosen face has
  std::string warning;       // empty when every character is covered by the intended faces
};

// Characters the faces must have: every script and punctuation mark the game's texts use.
extern const char* const kCoverageSample;

FontChoice find_fonts();

}  // namespace vantrel::desktop
