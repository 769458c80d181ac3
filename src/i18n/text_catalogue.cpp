/*
 * Joins the separate lists of translations into one table at compile time and answers lookups from
 * it, so no loading step has to come before the first text().
 */
#include "i18n/text_catalogue.h"

#include "i18n/texts/caption_texts.h"
#include "i18n/texts/columns.h"
#include "i18n/texts/core_texts.h"
#include "i18n/texts/feature_texts.h"
#include "i18n/texts/page_names.h"
#include "i18n/texts/round_page_names.h"
#include "i18n/texts/round_texts.h"

namespace vantrel::i18n {
namespace {

// The order of the parts is free, since the table files each row under its own id. Together they
// must hold exactly one row per id, or this constant does not compile.
constexpr texts::Table kCatalogue{join_rows(texts::kCoreTexts, texts::kFeatureTexts, texts::kPageNames,
                                            texts::kCaptionTexts, texts::kRoundTexts, texts::kRoundPageNames)};

}  // namespace

// Both indices must be in range, which only an assert checks. The returned view points into
// constant data and stays valid for the whole run.
std::string_view text(TextId id, std::size_t language_row) { return kCatalogue.text(id, language_row); }

}  // namespace vantrel::i18n
