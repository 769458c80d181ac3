#include "platform/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace {

using vantrel::platform::parse_invariant_float;

struct Case {
  std::string_view text;
  std::optional<float> expected;
};

constexpr std::optional<float> kNoNumber = std::nullopt;

// Written with explicit lengths where a case holds a NUL byte.
const Case kCases[] = {
    // White space, signs and the plain forms.
    {"1.10\n", 1.1f},
    {"1.1", 1.1f},
    {" -1,000.5 ", -1000.5f},
    {"\t\r\n\v\f7 \t", 7.0f},
    {"+2.5", 2.5f},
    {"-0", -0.0f},
    {"1.", 1.0f},
    {".5", 0.5f},
    {"-.5", -0.5f},
    {"007", 7.0f},
    // Group separators are only checked for sitting between digits of the integer part.
    {"1,0", 10.0f},
    {"1,000,000", 1e6f},
    {"12,34,5.25", 12345.25f},
    // Exponents.
    {"1e3", 1000.0f},
    {"1E-2", 0.01f},
    {"2.5e+2", 250.0f},
    {"1,5e1", 150.0f},
    {".5e1", 5.0f},
    {"0e999999999999", 0.0f},
    // Rounded to single precision, not to double: 2^24 + 1 is not a float.
    {"16777217", 16777216.0f},
    {"0.1", 0.1f},
    // The edges of the float range: the largest float, overflow, and underflow to zero.
    {"3.4028235e38", std::numeric_limits<float>::max()},
    {"3.40282356e38", std::numeric_limits<float>::max()},
    {"3.4028236e38", kNoNumber},
    {"-1e39", kNoNumber},
    {"1e99999999999999999999", kNoNumber},
    {"1e-40", 1e-40f},
    {"1e-50", 0.0f},
    {"-1e-99999999999999999999", -0.0f},
    // Out of range is told apart by the whole magnitude, not by the integer part or exponent alone.
    {"0.00001e45", kNoNumber},
    {"100000000000000000000000000000000000000000000000000e-100", 0.0f},
    {"0.001e41", 1e38f},
    {"1000000000000000000000000000000000000000000000000000e-1", kNoNumber},
    {"0.000000000000000000000000000000000000000000000000000000000001e5", 0.0f},
    // Not numbers.
    {"", kNoNumber},
    {" \t\n", kNoNumber},
    {".", kNoNumber},
    {"-", kNoNumber},
    {"-.", kNoNumber},
    {"1.2.3", kNoNumber},
    {"1.5.", kNoNumber},
    {"abc", kNoNumber},
    {"1a", kNoNumber},
    {"1f", kNoNumber},
    {"1e", kNoNumber},
    {"1e+", kNoNumber},
    {"e5", kNoNumber},
    {"1e5.5", kNoNumber},
    {"--1", kNoNumber},
    {"+-1", kNoNumber},
    {"- 1", kNoNumber},
    {"1 2", kNoNumber},
    {"inf", kNoNumber},
    {"-inf", kNoNumber},
    {"Infinity", kNoNumber},
    {"nan", kNoNumber},
    {"0x10", kNoNumber},
    {"1_000", kNoNumber},
    {std::string_view("1\0", 2), kNoNumber},
    {"\xD9\xA3", kNoNumber},  // a digit of another script
    // Commas that are not between two digits of the integer part.
    {",5", kNoNumber},
    {"-,5", kNoNumber},
    {"1,", kNoNumber},
    {"1,,0", kNoNumber},
    {"1,.5", kNoNumber},
    {"1.0,5", kNoNumber},
    {"1.5,", kNoNumber},
    {"1,e5", kNoNumber},
    {"1e1,0", kNoNumber},
    {",", kNoNumber},
};

std::string printable(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out.push_back(c);
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out + "\"";
}

void expect_all_cases() {
  for (const Case& c : kCases) {
    SCOPED_TRACE(printable(c.text));
    const std::optional<float> got = parse_invariant_float(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << (got ? std::to_string(*got) : "none");
    if (!got) continue;
    EXPECT_EQ(*got, *c.expected);
    EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
  }
}

TEST(ParseInvariantFloat, AcceptsAndRefusesTheInvariantFormat) { expect_all_cases(); }

TEST(ParseInvariantFloat, EqualTextsOfOneVersionCompareEqual) {
  EXPECT_EQ(parse_invariant_float("1.1"), parse_invariant_float("1.10\n"));
  EXPECT_NE(parse_invariant_float("1.1"), parse_invariant_float("1.2"));
}

// Restores the C and C++ global locales however the test ends.
class LocaleGuard {
 public:
  LocaleGuard() : c_locale_(std::setlocale(LC_ALL, nullptr)), cpp_locale_() {}
  ~LocaleGuard() {
    std::setlocale(LC_ALL, c_locale_.c_str());
    std::locale::global(cpp_locale_);
  }

 private:
  std::string c_locale_;
  std::locale cpp_locale_;
};

TEST(ParseInvariantFloat, IgnoresAProcessLocaleWithDecimalComma) {
  LocaleGuard guard;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    // make test installs it; CI must not pass by skipping.
    if (std::getenv("CI")) FAIL() << "the locale de_DE.UTF-8 is missing: scripts/install-deps.sh locale generates it";
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh locale generates it)";
  }
  std::locale::global(std::locale("de_DE.UTF-8"));
  // Proves the locale is really in force: the C library now reads ',' as the decimal point.
  ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);
  expect_all_cases();
}

}  // namespace
