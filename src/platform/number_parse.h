#pragma once

// Culture-invariant parsing of a real number, independent of the process locale.

#include <optional>
#include <string_view>

namespace vantrel::platform {

// Accepts leading and trailing white space, a leading sign, digits with ',' as group separator in
// the integer part, '.' as the decimal point, and an exponent. Anything else (an empty text, a
// second decimal point, letters) is no number. The result is rounded to single precision.
std::optional<float> parse_invariant_float(std::string_view text);

}  // namespace vantrel::platform
