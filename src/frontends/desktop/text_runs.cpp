/*
 * Cuts one line of UTF-8 into runs for shaping, passing a vector of Character records through
 * stages that must keep their order. The bytes are decoded first, then the caller's chooser
 * settles the faces, because resolve_scripts borrows a script only from a neighbour in the same
 * face. resolve_levels then adds the direction, and a run is cut wherever face, script or level
 * changes. The runs are built in reading order and put in drawing order last; the text inside a
 * run stays in reading order.
 */
#include "frontends/desktop/text_runs.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>

#include "platform/utf8.h"

namespace vantrel::desktop {
namespace {

// One code point of the line. The byte range lets a run copy the original bytes instead of
// encoding the code point again; level keeps 0, left to right, unless resolve_levels changes it.
struct Character {
  char32_t code = 0;
  std::size_t begin = 0, end = 0;  // bytes of the line
  std::size_t face = 0;
  UScriptCode script = USCRIPT_COMMON;
  UBiDiLevel level = 0;
};

bool right_to_left_class(char32_t c) {
  switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
  }
}

// A script that is no script of its own (digits, punctuation, marks) takes that of the letters
// of the same face around it: the one before, or when the face starts with it, the first one
// after.
void resolve_scripts(std::vector<Character>& line) {
  // Going forward lets a script carry across several neutral characters in a row, since each one
  // reads the already resolved one before it.
  for (std::size_t i = 1; i < line.size(); ++i) {
    Character& c = line[i];
    if ((c.script == USCRIPT_COMMON || c.script == USCRIPT_INHERITED) && line[i - 1].face == c.face)
      c.script = line[i - 1].script;
  }
  // Only neutrals at the start of a face's stretch are still open here: in "(abc" the bracket gets
  // its script from the "a". The index is one ahead of the character changed, so an empty line or
  // a single character skips the loop.
  for (std::size_t i = line.size(); i-- > 1;) {
    Character& c = line[i - 1];
    if ((c.script == USCRIPT_COMMON || c.script == USCRIPT_INHERITED) && line[i].face == c.face)
      c.script = line[i].script;
  }
  for (Character& c : line) {
    // A stretch without letters may still hold inherited marks; folding them into common keeps
    // them from being cut into a run of their own.
    if (c.script == USCRIPT_INHERITED) c.script = USCRIPT_COMMON;
  }
}

// The embedding level of every character by Unicode's bidirectional algorithm; all 0 (left to
// right) when nothing in the line goes the other way, without asking the algorithm.
void resolve_levels(std::vector<Character>& line) {
  bool any = false;
  for (const Character& c : line) any = any || right_to_left_class(c.code);
  if (!any) return;
  std::u16string text;
  // ICU counts in UTF-16 units, not characters, so this keeps the unit at which each character
  // starts. After a character above U+FFFF the two counts differ.
  std::vector<int32_t> at;
  for (const Character& c : line) {
    at.push_back(static_cast<int32_t>(text.size()));
    if (c.code > 0xFFFF) {
      // The surrogate pair of a character above U+FFFF: U+1F600 less 0x10000 is 0xF600, whose
      // upper bits give 0xD83D and whose lower ten give 0xDE00.
      text += static_cast<char16_t>(0xD800 + ((c.code - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    } else {
      text += static_cast<char16_t>(c.code);
    }
  }
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(static_cast<int32_t>(text.size()), 0, &error),
                                                ubidi_close);
  // On failure here or below the levels stay 0, so the line is still drawn, left to right.
  if (U_FAILURE(error)) return;
  // ICU keeps a pointer to the text rather than a copy, so text must stay alive and unchanged
  // until the levels are read.
  ubidi_setPara(bidi.get(), text.data(), static_cast<int32_t>(text.size()), UBIDI_DEFAULT_LTR, nullptr, &error);
  if (U_FAILURE(error)) return;
  for (std::size_t i = 0; i < line.size(); ++i) line[i].level = ubidi_getLevelAt(bidi.get(), at[i]);
}

}  // namespace

bool emoji_presentation(char32_t c, char32_t next) {
  const auto code = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION)) return true;
  return next == 0xFE0F && u_hasBinaryProperty(code, UCHAR_EMOJI);
}

bool attaches_to_previous(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  const int8_t type = u_charType(code);
  if (type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK) return true;
  if (c == 0x200C || c == 0x200D) return true;  // zero-width non-joiner and joiner
  if (u_hasBinaryProperty(code, UCHAR_VARIATION_SELECTOR)) return true;
  if (u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER)) return true;
  return c >= 0xE0020 && c <= 0xE007F;  // the tags of a subdivision flag
}

bool needs_no_glyph(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<TextRun> visual_runs(std::string_view text, const FaceChooser& face_of) {
  std::vector<Character> line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    Character c;
    c.begin = pos;
    c.code = platform::next_code_point(text, pos);
    c.end = pos;
    line.push_back(c);
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t next = i + 1 < line.size() ? line[i + 1].code : 0;
    // Faces are chosen from first to last because the chooser receives the face already settled
    // for the character before.
    line[i].face = face_of(line[i].code, i > 0 ? &line[i - 1].face : nullptr, next);
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(line[i].code), &error);
    // An emoji counts as common whatever script Unicode gives it, as does a character whose lookup
    // fails; resolve_scripts may still give either a neighbour's script.
    line[i].script = U_SUCCESS(error) && !emoji_presentation(line[i].code, next) ? script : USCRIPT_COMMON;
  }
  resolve_scripts(line);
  resolve_levels(line);

  // Runs in logical order, then drawn in visual order.
  std::vector<TextRun> logical;
  std::vector<UBiDiLevel> levels;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Character& c = line[i];
    const bool same =
        i > 0 && line[i - 1].face == c.face && line[i - 1].level == c.level && line[i - 1].script == c.script;
    if (!same) {
      TextRun run;
      run.face = c.face;
      // Odd levels read right to left. In a Hebrew line the letters have level 1 and a number
      // among them level 2, so the number becomes a left-to-right run.
      run.right_to_left = (c.level & 1) != 0;
      run.script = uscript_getShortName(c.script);
      logical.push_back(std::move(run));
      levels.push_back(c.level);
    }
    // The first character always opens a run, so back() is valid here.
    logical.back().text.append(text.substr(c.begin, c.end - c.begin));
  }
  if (logical.size() < 2) return logical;
  std::vector<int32_t> order(logical.size());
  // One level per run is enough, as a run has a single level. order holds the logical index for
  // each place from the left: levels 0, 1, 2, 1 give 0, 3, 2, 1.
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
  std::vector<TextRun> visual;
  visual.reserve(logical.size());
  // Each index occurs once in order, so moving the runs out is sound.
  for (int32_t index : order) visual.push_back(std::move(logical[static_cast<std::size_t>(index)]));
  return visual;
}

}  // namespace vantrel::desktop
