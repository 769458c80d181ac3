#pragma once

// A line of text cut into the pieces that are shaped alone, each in one face, one script and one
// direction, in the order they are drawn from left to right. Directions follow Unicode's
// bidirectional algorithm (ICU's): a Hebrew or Arabic word reads from right to left, a Latin word
// or a number inside it from left to right, and a line starts in the direction of its first
// letter. A combining mark, a joiner, a variation selector or an emoji modifier stays in the face
// of the character it belongs to, so that the face shapes them together.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::desktop {

struct TextRun {
  std::size_t face = 0;  // as chosen by the caller
  std::string text;  // UTF-8, in logical order
  bool right_to_left = false;
  std::string script;  // ISO 15924 ("Latn", "Arab"); "Zyyy" for symbols, digits and emoji
};

// Whether a character is drawn as an emoji (in colour) rather than as text: it is one by default,
// or a variation selector 16 follows it.
bool emoji_presentation(char32_t c, char32_t next);
// Whether a character only changes the one before it (a combining mark, a joiner, a variation
// selector, an emoji modifier or tag, a keycap): it takes that one's face.
bool attaches_to_previous(char32_t c);
// Whether a character needs no glyph of its own (a format character such as a zero-width joiner,
// a variation selector): it cannot be missing from a face.
bool needs_no_glyph(char32_t c);

// Chooses the face of a character, given the face of the one before (or none, for the first)
// and the character after it (0 at the end).
using FaceChooser = std::function<std::size_t(char32_t c, const std::size_t* previous, char32_t next)>;

std::vector<TextRun> visual_runs(std::string_view text, const FaceChooser& face_of);

}  // namespace vantrel::desktop
