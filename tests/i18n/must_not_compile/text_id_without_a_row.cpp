// A catalogue of two text ids given one row.
#include "thirteen_languages.h"

namespace vantrel::testing::thirteen {
constexpr Table kTexts{std::array{kPlayRow}};
}
