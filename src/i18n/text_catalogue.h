#pragma once

// The one text catalogue: every text the game shows or sends in the players' language, asked by
// id and language row (the row of platform::kLanguages that the language rule picked, see
// i18n/language_rows.h). The translations themselves are in i18n/texts/.

#include <cstddef>
#include <string_view>

#include "i18n/text_id.h"

namespace vantrel::i18n {

std::string_view text(TextId id, std::size_t language_row);

}  // namespace vantrel::i18n
