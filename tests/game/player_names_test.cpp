// The players' names: the rule a new name passes, the stored list and its switch, the names a game
// deals to, and moving a name in the list.

#include "game/player_names.h"

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "support/recording_log.h"

namespace vantrel::game_tests {
namespace {

using game::WordRefusal;
using testing::RecordingLog;

// Checks the functions behind the names without a running app, mostly by tables of cases. The rule
// for a new name and the move work on plain lists and need no settings. The names in play depend
// on two stored values, the list and the switch, so those cases write both to settings in memory
// before asking, and a recording log shows whether damage was reported.
TEST(PlayerNames, RefusalsOfANewName) {
  const std::vector<std::string> list{"Ana", "Émile", "Дарья"};
  struct Case {
    std::string name;
    WordRefusal expected;
  };
  const Case cases[] = {
      {"", WordRefusal::Empty},
      {std::string(24, 'a'), WordRefusal::None},
      {std::string(25, 'a'), WordRefusal::TooLong},
      {"ANA", WordRefusal::Duplicate},
      {"émile", WordRefusal::Duplicate},
      {"ДАРЬЯ", WordRefusal::Duplicate},
      {"Ana\tB", WordRefusal::ControlCharacter},
      {"Ana\xFF", WordRefusal::ControlCharacter},
      {"Ana Belén", WordRefusal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(game::check_new_name(list, c.name), c.expected) << c.name;

  std::vector<std::string> twenty;
  for (std::size_t i = 0; i < game::kMaxPlayerNames; ++i) twenty.push_back("P" + std::to_string(i));
  EXPECT_EQ(game::check_new_name(twenty, "Zoe"), WordRefusal::ListFull) << "a 21st name";
  // With 19 names the same name passes, so the refusal above came from the length of the list
  // alone.
  twenty.pop_back();
  EXPECT_EQ(game::check_new_name(twenty, "Zoe"), WordRefusal::None);
}

TEST(PlayerNames, TheGameUsesThemWithTheSwitchOnAndThreeOrMore) {
  struct Case {
    std::vector<std::string> names;
    int use;
    std::size_t in_play;
  };
  // The last number is how many names the game should use: all of them, or none when the switch is
  // off or there are fewer than three.
  const Case cases[] = {
      {{"Ana", "Ben", "Cy"}, 1, 3},        {{"Ana", "Ben", "Cy"}, 0, 0}, {{"Ana", "Ben"}, 1, 0}, {{}, 1, 0},
      {{"Ana", "Ben", "Cy", "Dee"}, 1, 4},
  };
  for (const Case& c : cases) {
    engine::MemorySettings settings;
    RecordingLog log;
    ASSERT_TRUE(game::store_player_names(settings, c.names));
    settings.set_int(game::kUseNamesKey, c.use);
    const std::vector<std::string> in_play = game::names_in_play(settings, log);
    EXPECT_EQ(in_play.size(), c.in_play);
    if (c.in_play) {
      EXPECT_EQ(in_play, c.names) << "in the list's order";
    }
  }

  // One name a line, read back whole; a damaged list reads as none, said once.
  engine::MemorySettings settings;
  RecordingLog log;
  game::store_player_names(settings, {"Ana", "Ben Lee", "駱駝"});
  EXPECT_EQ(settings.get_text(game::kPlayerNamesKey), "Ana\nBen Lee\n駱駝");
  EXPECT_EQ(game::load_player_names(settings, log), (std::vector<std::string>{"Ana", "Ben Lee", "駱駝"}));
  // The two lines differ only in case, which makes the whole list damaged, not just its second
  // name.
  settings.set_text(game::kPlayerNamesKey, "Ana\nana");
  settings.set_int(game::kUseNamesKey, 1);
  EXPECT_TRUE(game::names_in_play(settings, log).empty());
  // Two names would be too few for a game anyway, so this log line is what shows that the damage
  // was noticed.
  EXPECT_EQ(log.count_prefix("player_names: the stored list is damaged"), 1);
  settings.set_text(game::kPlayerNamesKey, std::string(25, 'x'));
  EXPECT_TRUE(game::load_player_names(settings, log).empty());
}

TEST(PlayerNames, MovingANameKeepsTheOthersInOrder) {
  const std::vector<std::string> list{"A", "B", "C", "D"};
  struct Case {
    std::size_t from, to;
    std::vector<std::string> result;
  };
  // The name is taken out first and then put in at its new index: from 0 to 3, A leaves B, C, D
  // and lands after D. An index past the end, such as 4 or 9 in a list of four, leaves the list as
  // it was.
  const Case cases[] = {
      {0, 3, {"B", "C", "D", "A"}},
      {3, 0, {"D", "A", "B", "C"}},
      {1, 2, {"A", "C", "B", "D"}},
      {2, 1, {"A", "C", "B", "D"}},
      {2, 2, list},
      {4, 0, list},
      {0, 9, list},
  };
  for (const Case& c : cases) EXPECT_EQ(game::move_name(list, c.from, c.to), c.result) << c.from << " to " << c.to;
}

}  // namespace
}  // namespace vantrel::game_tests
