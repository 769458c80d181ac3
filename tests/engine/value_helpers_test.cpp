// Small shared helpers: the seeded random source, the language tag rule and number formatting.

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "engine/seeded_random.h"
#include "platform/debug_log.h"
#include "platform/device_language.h"

namespace vantrel::engine_test {
namespace {

using platform::DeviceLanguage;

// Each call builds its own generator from the seed, so the result depends on the arguments alone
// and two calls can be compared directly. Both min and max can be drawn. The count must not be
// negative, because the cast would turn it into a huge size for reserve.
std::vector<int> draws(std::uint64_t seed, int count, int min, int max) {
  engine::SeededRandom random(seed);
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(random.uniform_int(min, max));
  return out;
}

TEST(SeededRandomTest, BothEndsOfTheRangeAreDrawnAndNothingOutsideIt) {
  for (auto [min, max] : {std::pair{1, 3}, std::pair{-5, -2}, std::pair{0, 1}, std::pair{3, 20}}) {
    const std::vector<int> values = draws(11, 3000, min, max);
    const std::set<int> seen(values.begin(), values.end());
    // A set is sorted, so its first and last elements are the smallest and largest draws. With
    // both ends matched, the size check shows that no value between them is missing: -5 to -2 must
    // give 4 distinct values. The widest range here has 18 values, so 3000 draws give each about
    // 167 chances.
    EXPECT_EQ(*seen.begin(), min);
    EXPECT_EQ(*seen.rbegin(), max);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(max - min + 1));
  }
}

TEST(SeededRandomTest, DrawsAreRoughlyUniform) {
  std::vector<int> counts(6);
  for (int v : draws(5, 60000, 0, 5)) ++counts[v];
  // 60000 draws over 6 values average 10000 each. The standard deviation is about 91, so the
  // margin of 600 accepts ordinary scatter but catches a real bias.
  for (int c : counts) EXPECT_NEAR(c, 10000, 600);
}

TEST(SeededRandomTest, TheSameSeedGivesTheSameSequence) {
  EXPECT_EQ(draws(42, 100, 1, 1000), draws(42, 100, 1, 1000));
  EXPECT_NE(draws(42, 100, 1, 1000), draws(43, 100, 1, 1000));
}

// A seed replays the same games on every standard library and in the browser: the sequence is
// pinned. The generator is the standard's 64-bit Mersenne twister, whose 10000th output from the
// default seed 5489 the standard itself gives (9981545732273789042); a range of 2^31 values takes
// it modulo 2^31. The short sequences were recorded once and are what old scripts replay.
TEST(SeededRandomTest, TheSequenceOfASeedIsPinned) {
  // The last of 10000 draws matches the 10000th output only if each draw takes exactly one output
  // from the generator. The remainder is below 2^31, so the cast to int keeps its value.
  EXPECT_EQ(draws(5489, 10000, 0, INT_MAX).back(), static_cast<int>(9981545732273789042ULL % (1ULL << 31)));
  EXPECT_THAT(draws(42, 12, 1, 6), ::testing::ElementsAre(1, 3, 5, 1, 6, 3, 5, 1, 5, 2, 2, 1));
  EXPECT_THAT(draws(7, 6, 0, 452), ::testing::ElementsAre(405, 450, 384, 48, 94, 243));
}

TEST(SeededRandomTest, ASingleValueRangeAndTheWholeIntRangeWork) {
  EXPECT_EQ(draws(1, 5, 7, 7), std::vector<int>(5, 7));
  // This range holds 2^32 values, one more than 32 bits can count, and max - min overflows an int.
  // The checks below look for a collapsed range: few distinct values, or only one sign.
  const std::vector<int> wide = draws(1, 200, INT_MIN, INT_MAX);
  const std::set<int> distinct(wide.begin(), wide.end());
  EXPECT_GT(distinct.size(), 190u);
  EXPECT_TRUE(std::any_of(wide.begin(), wide.end(), [](int v) { return v < 0; }));
  EXPECT_TRUE(std::any_of(wide.begin(), wide.end(), [](int v) { return v > 0; }));
}

TEST(LanguageFromTagTest, TagsMapToTheirLanguage) {
  // Case, the separator (- or _) and an encoding suffix make no difference. The language part is
  // compared whole, so "eng" and "e" are not English. Tags that name no language give Unknown,
  // while a real language outside the list, such as "pl", gives Other.
  const std::pair<const char*, DeviceLanguage> cases[] = {
      {"en", DeviceLanguage::English},
      {"en-US", DeviceLanguage::English},
      {"EN", DeviceLanguage::English},
      {"es", DeviceLanguage::Spanish},
      {"de_DE.UTF-8", DeviceLanguage::German},
      {"it", DeviceLanguage::Italian},
      {"fr-CA", DeviceLanguage::French},
      {"ru", DeviceLanguage::Russian},
      {"ro", DeviceLanguage::Romanian},
      {"tr", DeviceLanguage::Turkish},
      {"uk", DeviceLanguage::Ukrainian},
      {"pt-BR", DeviceLanguage::Portuguese},
      {"pt_BR.UTF-8@euro", DeviceLanguage::Portuguese},
      {"ca", DeviceLanguage::Catalan},
      {"zh", DeviceLanguage::Chinese},
      {"zh-Hans", DeviceLanguage::ChineseSimplified},
      {"zh-Hant", DeviceLanguage::ChineseTraditional},
      {"zh-TW", DeviceLanguage::ChineseTraditional},
      {"zh-HK", DeviceLanguage::ChineseTraditional},
      {"zh_TW.UTF-8", DeviceLanguage::ChineseTraditional},
      {"zh-CN", DeviceLanguage::ChineseSimplified},
      {"zh-SG", DeviceLanguage::ChineseSimplified},
      {"zh-Hant-CN", DeviceLanguage::ChineseTraditional},  // the script wins over the region
      {"und", DeviceLanguage::Unknown},
      {"C", DeviceLanguage::Unknown},
      {"C.UTF-8", DeviceLanguage::Unknown},
      {"POSIX", DeviceLanguage::Unknown},
      {"", DeviceLanguage::Unknown},
      {"pl", DeviceLanguage::Other},
      {"ja", DeviceLanguage::Other},
      {"eng", DeviceLanguage::Other},
      {"e", DeviceLanguage::Other},
  };
  for (const auto& [tag, language] : cases) {
    EXPECT_EQ(platform::language_from_tag(tag), language) << "tag \"" << tag << "\"";
  }
}

TEST(LanguageFromTagTest, EveryLanguagesShortTagMapsBackToIt) {
  // The loop relies on the enumerators running without gaps from 0 with Other last; one added
  // after Other would go untested.
  for (int i = 0; i <= static_cast<int>(DeviceLanguage::Other); ++i) {
    const auto language = static_cast<DeviceLanguage>(i);
    EXPECT_EQ(platform::language_from_tag(platform::language_tag(language)), language)
        << "tag " << platform::language_tag(language);
  }
}

TEST(FormatNumberTest, FloatsUseTheirShortestTextAndWholeNumbersHaveNoDecimals) {
  const float inf = std::numeric_limits<float>::infinity();
  // The shortest text is the fewest digits that still read back as the same float: 0.1f + 0.2f
  // needs only "0.3", but a third needs eight digits. Negative zero loses its sign.
  const std::pair<float, const char*> cases[] = {
      {7, "7"},
      {5, "5"},
      {-3, "-3"},
      {0, "0"},
      {-0.0f, "0"},
      {1.1f, "1.1"},
      {-0.5f, "-0.5"},
      {2.6f, "2.6"},
      {0.1f + 0.2f, "0.3"},
      {1.0f / 3, "0.33333334"},
      {1.0f / 60, "0.016666668"},
      {123456.7f, "123456.7"},
      {16777216, "16777216"},
      {std::nanf(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(platform::format_number(value), text);
}

TEST(FormatNumberTest, IntsPrintAsDigits) {
  EXPECT_EQ(platform::format_number(0), "0");
  EXPECT_EQ(platform::format_number(-5), "-5");
  // INT_MIN has no positive counterpart in int, so code that negates first and then prints the
  // digits would overflow here.
  EXPECT_EQ(platform::format_number(INT_MIN), "-2147483648");
  EXPECT_EQ(platform::format_number(INT_MAX), "2147483647");
}

}  // namespace
}  // namespace vantrel::engine_test
