#include "frontends/desktop/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/utf8.h"

namespace vantrel::desktop {

using platform::for_each_code_point;
using platform::next_code_point;

// Faces are tested against this whole text, and the characters that fail can be quoted in the
// warning. A character added here can therefore make find_fonts look for another face or warn.
const char* const kCoverageSample =
    "AÁáÀàÂâÃãÄäÅåÇçÉéÈèÊêËëÍíÎîÏïÑñÓóÒòÔôÕõÖöÚúÙùÛûÜüßăĂşŞţŢșȘțȚğĞıİ"
    "АаБбВвГгҐґДдЕеЁёЄєЖжЗзИиІіЇїЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЪъЫыЬьЭэЮюЯя"
    "他找到連接更好的區域後請重試玩家人數再按一次返回開始播放器輪流單獨說"
    "，。！？：；（）「」、¡¿«»’–—…·";

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* fc_text(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Returns a copy because the string belongs to the pattern and goes with it. An absent property
// gives an empty string.
std::string string_of(FcPattern* font, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || !value) return {};
  return reinterpret_cast<const char*>(value);
}

// The characters of `wanted` that the font lacks.
std::string missing_from(FcPattern* font, const std::string& wanted) {
  FcCharSet* charset = nullptr;
  // A font that does not report its characters is taken to lack them all.
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return wanted;
  std::string missing;
  std::size_t pos = 0;
  while (pos < wanted.size()) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(wanted, pos);
    // next_code_point has moved pos past the character, so start to pos spans its bytes: 找 takes
    // three in UTF-8 and is copied whole.
    if (!FcCharSetHasChar(charset, static_cast<FcChar32>(c))) missing += wanted.substr(start, pos - start);
  }
  return missing;
}

// The characters of `text` that also occur in `among`.
std::string common_characters(const std::string& text, const std::string& among) {
  // Decoded to code points so that the search compares whole characters and not single bytes,
  // which different characters can share.
  std::u32string pool;
  for_each_code_point(among, [&](char32_t c) { pool += c; });
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (pool.find(next_code_point(text, pos)) != std::u32string::npos) out += text.substr(start, pos - start);
  }
  return out;
}

FontFace describe(FcPattern* font) {
  FontFace face;
  face.path = string_of(font, FC_FILE);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  face.family = string_of(font, FC_FAMILY);
  face.style = string_of(font, FC_STYLE);
  face.missing = missing_from(font, kCoverageSample);
  return face;
}

// The best match after fontconfig's substitutions, or an empty face.
FontFace match(FcConfig* config, Pattern pattern) {
  // Both substitutions have to come before the match: the first applies the configuration's rules,
  // the second fills in properties the pattern leaves unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config, pattern.get(), &result));
  return found ? describe(found.get()) : FontFace{};
}

// Noto Sans of that weight, or what fontconfig offers instead.
FontFace latin_face(FcConfig* config, int weight) {
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, fc_text("Noto Sans"));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
  return match(config, std::move(wanted));
}

// The language, not the family or the characters, picks the traditional-Chinese face (zh-tw) or
// the simplified-Chinese one (zh-cn) inside the Noto Sans CJK collection. Asked for only when the
// Latin face lacks characters, and taken only when it has some of them.
FontFace chinese_face(FcConfig* config, int weight, const std::string& missing, const char* family, const char* lang) {
  if (missing.empty()) return {};
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, fc_text(family));
  FcPatternAddString(wanted.get(), FC_LANG, fc_text(lang));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
  FontFace face = match(config, std::move(wanted));
  if (face.path.empty() || common_characters(missing, face.missing) == missing) return {};
  return face;
}

bool has_char(FcPattern* font, char32_t c) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
         FcCharSetHasChar(charset, static_cast<FcChar32>(c));
}

bool is_colour(FcPattern* font) {
  FcBool colour = FcFalse;
  return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

}  // namespace

FontChoice find_fonts() {
  FontChoice choice;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    choice.missing = kCoverageSample;
    choice.warning = "fontconfig could not be set up, so no text is drawn; install the packages " +
                     std::string(kFontPackage) + " and " + kChineseFontPackage;
    return choice;
  }
  choice.bold = latin_face(config, FC_WEIGHT_BOLD);
  choice.regular = latin_face(config, FC_WEIGHT_REGULAR);
  if (choice.regular.path.empty()) choice.regular = choice.bold;
  choice.chinese_bold = chinese_face(config, FC_WEIGHT_BOLD, choice.bold.missing, "Noto Sans CJK TC", "zh-tw");
  choice.chinese_regular = chinese_face(config, FC_WEIGHT_REGULAR, choice.regular.missing, "Noto Sans CJK TC", "zh-tw");
  // Only the simplified face of Noto Sans CJK itself: another family would draw simplified texts
  // in other shapes than the traditional ones.
  for (auto [face, weight, missing] :
       {std::tuple{&choice.simplified_bold, FC_WEIGHT_BOLD, &choice.bold.missing},
        std::tuple{&choice.simplified_regular, FC_WEIGHT_REGULAR, &choice.regular.missing}}) {
    *face = chinese_face(config, weight, *missing, "Noto Sans CJK SC", "zh-cn");
    if (face->family.find("CJK SC") == std::string::npos) *face = {};
  }
  FcConfigDestroy(config);

  choice.missing = choice.chinese_bold.path.empty()
                       ? choice.bold.missing
                       : common_characters(choice.bold.missing, choice.chinese_bold.missing);
  const bool chinese_face_found = choice.chinese_bold.family.find("CJK") != std::string::npos;
  if (choice.bold.path.empty()) {
    choice.warning = "no font found, so no text is drawn; install the packages " + std::string(kFontPackage) + " and " +
                     kChineseFontPackage;
  } else if (choice.bold.family != "Noto Sans") {
    choice.warning = "no Noto Sans font: install the package " + std::string(kFontPackage) + ". Drawing with " +
                     choice.bold.family + " (" + choice.bold.path + ") for now" +
                     (choice.missing.empty() ? std::string() : ", which lacks " + choice.missing);
  } else if (!choice.missing.empty()) {
    choice.warning = "no installed font has " + choice.missing + "; install the package " +
                     (chinese_face_found ? std::string(kFontPackage) : std::string(kChineseFontPackage));
  }
  return choice;
}

FontFallback::~FontFallback() {
  if (config_) FcConfigDestroy(config_);
}

const FontFace& FontFallback::face_for(char32_t c, bool bold, bool emoji) {
  const auto key = std::make_tuple(c, bold, emoji);
  if (auto it = found_.find(key); it != found_.end()) return it->second;
  FontFace& face = found_[key];
  if (!set_up_) {
    set_up_ = true;
    config_ = FcInitLoadConfigAndFonts();
  }
  if (!config_) return face;
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, fc_text(emoji ? "Noto Color Emoji" : "Noto Sans"));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcCharSet* wanted_chars = FcCharSetCreate();
  FcCharSetAddChar(wanted_chars, static_cast<FcChar32>(c));
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, wanted_chars);
  FcCharSetDestroy(wanted_chars);
  FcConfigSubstitute(config_, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  FcFontSet* fonts = FcFontSort(config_, wanted.get(), FcFalse, nullptr, &result);
  if (!fonts) return face;
  // The best ranked face that has the character: for an emoji a colour one if any has it, for
  // any other character one that is not (a colour face draws digits and signs as pictures), and
  // of those a face of Noto Sans's own family (Noto Sans Arabic, Noto Sans Hebrew...), drawn to
  // go with its letters, before the faces fontconfig ranks higher as a substitute for it (DejaVu
  // Sans has some Arabic and Hebrew).
  FcPattern* best = nullptr;
  int best_rank = 3;
  for (int i = 0; i < fonts->nfont && best_rank > 0; ++i) {
    FcPattern* font = fonts->fonts[i];
    if (!has_char(font, c)) continue;
    const bool kind = is_colour(font) == emoji;
    const bool noto = string_of(font, FC_FAMILY).rfind(emoji ? "Noto Color Emoji" : "Noto Sans", 0) == 0;
    const int rank = kind ? (noto ? 0 : 1) : 2;
    if (rank < best_rank) {
      best = font;
      best_rank = rank;
    }
  }
  if (best) {
    face.path = string_of(best, FC_FILE);
    int index = 0;
    if (FcPatternGetInteger(best, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    face.family = string_of(best, FC_FAMILY);
    face.style = string_of(best, FC_STYLE);
    face.colour = is_colour(best);
  }
  FcFontSetDestroy(fonts);
  return face;
}

}  // namespace vantrel::desktop
