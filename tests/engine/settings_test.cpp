// The in-memory settings store and the key rule both stores share.

#include <gmock/gmock.h>

#include <climits>

#include "engine/settings.h"

namespace vantrel::engine_test {
namespace {

// A lookup must not create an entry: after both reads values() is still empty. The empty key,
// which set_int refuses, can still be asked for and reads 0 like any other missing key.
TEST(MemorySettingsTest, AMissingKeyReadsZero) {
  engine::MemorySettings settings;
  EXPECT_EQ(settings.get_int("number_players"), 0);
  EXPECT_EQ(settings.get_int(""), 0);
  EXPECT_TRUE(settings.values().empty());
}

TEST(MemorySettingsTest, ValuesAreStoredPerKeyOverTheWholeIntRange) {
  engine::MemorySettings settings;
  // Each pass overwrites the value before it, so 0 after 5 shows that a stored zero replaces the
  // old number.
  for (int v : {5, 0, -3, INT_MAX, INT_MIN}) {
    ASSERT_TRUE(settings.set_int("number_players", v));
    EXPECT_EQ(settings.get_int("number_players"), v);
  }
  ASSERT_TRUE(settings.set_int("AudioSource_app", 1));
  EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
  // INT_MIN is the loop's last value; finding it here shows that writing the second key left the
  // first alone.
  EXPECT_EQ(settings.get_int("number_players"), INT_MIN);
  EXPECT_EQ(settings.get_int("audiosource_app"), 0);  // keys are case-sensitive
}

TEST(MemorySettingsTest, KeysThatCouldBreakTheFileFormatAreRefused) {
  // One byte over the longest accepted key: OrdinaryKeysAreAccepted takes 128.
  const std::string too_long(129, 'k');
  // The length 3 keeps the NUL inside the key; without it the string would stop at "a", which is a
  // valid key.
  for (const std::string& key : {std::string(""), std::string("a=b"), std::string("a b"), std::string("a\nb"),
                                 std::string("a\rb"), std::string("#a"), std::string("\t"), std::string("a\0b", 3),
                                 std::string("caf\xC3\xA9"), std::string("a\x7F"), too_long}) {
    engine::MemorySettings settings;
    EXPECT_FALSE(settings.set_int(key, 1)) << "key of " << key.size() << " bytes";
    EXPECT_FALSE(engine::valid_setting_key(key));
    EXPECT_TRUE(settings.values().empty());
  }
}

TEST(MemorySettingsTest, OrdinaryKeysAreAccepted) {
  for (const std::string& key : {std::string("number_players"), std::string("AudioSource_app"), std::string("x"),
                                 std::string("a.b-c:d/e"), std::string(128, 'k')}) {
    EXPECT_TRUE(engine::valid_setting_key(key)) << key;
  }
}

}  // namespace
}  // namespace vantrel::engine_test
