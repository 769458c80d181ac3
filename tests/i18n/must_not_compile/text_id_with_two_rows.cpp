// A catalogue of two text ids given the row of one of them twice.
#include "thirteen_languages.h"

namespace vantrel::testing::thirteen {
constexpr Table kTexts{std::array{kPlayRow, kPlayRow}};
}
