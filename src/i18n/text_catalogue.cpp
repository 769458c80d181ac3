#include "i18n/text_catalogue.h"

#include "i18n/catalogue/columns.h"
#include "i18n/catalogue/core_texts.h"
#include "i18n/catalogue/feature_texts.h"
#include "i18n/catalogue/page_names.h"

namespace vantrel::i18n {
namespace {

constexpr catalogue::Table kCatalogue{
    join_rows(catalogue::kCoreTexts, catalogue::kFeatureTexts, catalogue::kPageNames)};

}  // namespace

std::string_view text(TextId id, std::size_t language_row) { return kCatalogue.text(id, language_row); }

}  // namespace vantrel::i18n
