#include "platform/number_parse.h"

#include <charconv>
#include <string>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <cstdlib>
#endif

namespace vantrel::platform {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text checked against the invariant grammar, rebuilt without group separators so that
// std::from_chars (which never consults the locale) can do the correctly rounded conversion.
// Standard libraries without floating-point from_chars (libc++ 13, used by the web build) use
// strtof instead: the web's C locale is fixed, so '.' is always its decimal point.
struct CleanNumber {
  std::string text;
  // Decimal order of magnitude of the first significant digit, only used to tell underflow from
  // overflow when from_chars reports a value out of range.
  long long magnitude = 0;
  bool all_zero = true;
};

// Reads the integer part: digits, with single commas allowed only between two digits.
bool read_integer_part(std::string_view s, std::size_t& i, CleanNumber& out, std::size_t& significant_digits) {
  bool previous_was_digit = false;
  while (i < s.size()) {
    const char c = s[i];
    if (is_digit(c)) {
      out.text.push_back(c);
      if (c != '0' || !out.all_zero) {
        out.all_zero = false;
        ++significant_digits;
      }
      previous_was_digit = true;
    } else if (c == ',') {
      if (!previous_was_digit || i + 1 >= s.size() || !is_digit(s[i + 1])) return false;
      previous_was_digit = false;
    } else {
      break;
    }
    ++i;
  }
  return true;
}

// Reads the exponent digits, saturating so that absurdly long exponents cannot overflow.
long long read_exponent_value(std::string_view digits) {
  constexpr long long kCap = 1'000'000'000;
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kCap) value = kCap;
  }
  return value;
}

std::optional<CleanNumber> clean(std::string_view s) {
  CleanNumber out;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out.text.push_back('-');
    ++i;
  }

  const std::size_t integer_start = out.text.size();
  std::size_t integer_significant = 0;
  if (!read_integer_part(s, i, out, integer_significant)) return std::nullopt;
  const std::size_t integer_digits = out.text.size() - integer_start;

  std::size_t fraction_digits = 0;
  long long fraction_leading_zeros = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    out.text.push_back('.');
    while (i < s.size() && is_digit(s[i])) {
      if (s[i] != '0') out.all_zero = false;
      if (out.all_zero) ++fraction_leading_zeros;
      out.text.push_back(s[i]);
      ++fraction_digits;
      ++i;
    }
  }
  if (integer_digits + fraction_digits == 0) return std::nullopt;

  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    out.text.push_back('e');
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negative = s[i] == '-';
      if (negative) out.text.push_back('-');
      ++i;
    }
    const std::size_t digits_start = i;
    while (i < s.size() && is_digit(s[i])) out.text.push_back(s[i++]);
    if (i == digits_start) return std::nullopt;
    exponent = read_exponent_value(s.substr(digits_start, i - digits_start));
    if (negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  out.magnitude = integer_significant > 0 ? static_cast<long long>(integer_significant) + exponent
                                          : exponent - fraction_leading_zeros;
  return out;
}

}  // namespace

std::optional<float> parse_invariant_float(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);

  const std::optional<CleanNumber> number = clean(text);
  if (!number) return std::nullopt;

  const std::string& s = number->text;
#if defined(__cpp_lib_to_chars)
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
#else
  // strtof rounds correctly too; its range errors are told apart as from_chars reports them: an
  // infinite result is an overflow, a zero from non-zero digits an underflow.
  char* stop = nullptr;
  const float value = std::strtof(s.c_str(), &stop);
  const char* end = stop;
  std::errc ec{};
  if (std::isinf(value) || (value == 0.0f && !number->all_zero)) ec = std::errc::result_out_of_range;
#endif
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports both directions the same way. A value below 1 can only be out of range
    // by being too small, and rounds to zero; a larger one exceeds the float range: no number.
    if (number->all_zero || number->magnitude <= 0) return s.front() == '-' ? -0.0f : 0.0f;
    return std::nullopt;
  }
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace vantrel::platform
