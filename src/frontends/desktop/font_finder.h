#pragma once

// Finds the typeface the game draws every text with: the traditional-Chinese face of Noto Sans CJK
// (fontconfig picks it inside the collection when asked for the language zh-tw), which covers
// Latin, Cyrillic, traditional Chinese and full-width punctuation. It lacks a few letters of
// Turkish, Romanian and Ukrainian (ı İ ğ ş ș ț і ї є ґ ...); those, and only those, come from a
// second face that has them, of the same weight.

#include <string>

namespace vantrel::desktop {

// The Debian packages that bring the face, and the letters it lacks.
inline constexpr const char* kFontPackage = "fonts-noto-cjk";
inline constexpr const char* kFallbackFontPackage = "fonts-dejavu-core";

struct FontFace {
  std::string path;  // empty: no face
  int index = 0;     // the face inside a collection file
  std::string family;
  std::string style;
  std::string missing;  // the characters of the coverage sample this face lacks (UTF-8)
};

struct FontChoice {
  FontFace bold;
  FontFace regular;            // may be the bold face when there is no regular one
  FontFace fallback_bold;      // for what `bold` lacks; empty path when nothing is missing
  FontFace fallback_regular;   // for what `regular` lacks
  std::string missing;         // sample characters no chosen face has
  std::string warning;         // empty when every character is covered by the intended face
};

// Characters the faces must have: every script and punctuation mark the game's texts use.
extern const char* const kCoverageSample;

FontChoice find_fonts();

}  // namespace vantrel::desktop
