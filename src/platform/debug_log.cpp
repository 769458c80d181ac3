#include "platform/debug_log.h"

#include <charconv>
#include <cmath>

#if !defined(__cpp_lib_to_chars)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

namespace vantrel::platform {
namespace {

#if !defined(__cpp_lib_to_chars)
// A decimal d.ddd x 10^exponent: its significant digits and its exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The decimal closest to the value among those with that many significant digits that read back
// as the same float. printf rounds correctly (ties to even, as to_chars picks); only next to a
// power of two, where the rounding interval is lopsided, may a neighbour read back instead.
bool round_trip_decimal(float value, int count, Decimal& out) {
  const double magnitude = std::fabs(static_cast<double>(value));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  const char* e = std::strchr(buffer, 'e');
  long long mantissa = 0;
  for (const char* c = buffer; c < e; ++c) {
    if (*c != '.') mantissa = mantissa * 10 + (*c - '0');
  }
  const int exponent = std::atoi(e + 1);
  for (const long long m : {mantissa, mantissa - 1, mantissa + 1}) {
    if (m <= 0) continue;
    std::string digits = std::to_string(m);
    // The exponent of the first digit: 1.000e5 - 1 is 9.99e4, and 9.99e4 + 1 is 1.000e5.
    const int first_digit_exponent = exponent + static_cast<int>(digits.size()) - count;
    char text[80];
    std::snprintf(text, sizeof text, "%c.%se%d", digits[0], digits.c_str() + 1, first_digit_exponent);
    if (std::strtof(text, nullptr) != static_cast<float>(magnitude)) continue;
    out = {std::move(digits), first_digit_exponent};
    return true;
  }
  return false;
}

// Standard libraries without floating-point to_chars (libc++ 13, used by the web build) get the
// same text from printf: the fewest significant digits that read back as the same float, then
// the shorter of the fixed and the scientific form, fixed on a tie. The web's C locale is fixed.
std::string shortest_float_text(float value) {
  Decimal d;
  for (int count = 1; count <= 9 && !round_trip_decimal(value, count, d); ++count) {
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const std::string sign = value < 0 ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  const int exponent = d.exponent;

  std::string fixed = sign;
  if (exponent >= count - 1) {
    fixed += d.digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
  } else if (exponent >= 0) {
    fixed += d.digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
             d.digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + d.digits;
  }
  std::string scientific = sign + d.digits.substr(0, 1);
  if (count > 1) scientific += "." + d.digits.substr(1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += exponent_text;
  return scientific.size() < fixed.size() ? scientific : fixed;
}
#endif

}  // namespace

std::string format_number(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  // Whole numbers print as plain digits; everything else as the shortest round-trip text.
  const bool whole = std::fabs(value) < 1e15f && std::nearbyint(value) == value;
#if defined(__cpp_lib_to_chars)
  const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  if (!whole) return shortest_float_text(value);
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
  return std::string(buffer, result.ptr);
#endif
}

std::string format_number(int value) { return std::to_string(value); }

}  // namespace vantrel::platform
