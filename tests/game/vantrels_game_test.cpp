// Several Vantrels in real games: as many as chosen within one for every three players, each of
// their cards showing the icon and no other, one log line each, the reveal naming them all; with
// one, the game draws and logs as it always did. The first speaker, chosen when the deal ends, and
// the choice of Vantrels on the player-count screen, whose minus and plus are dimmed where a press
// does nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/My_Slider.h"
#include "game/VantrelCount.h"
#include "game/player_count.h"
#include "game/player_names.h"
#include "game/round_draws.h"
#include "game_fixture.h"
#include "scenes/ui_kit.h"

namespace vantrel::game_tests {
namespace {

class Vantrels : public GameTest {
 protected:
  // A game of `players` (the replay count) with `chosen` Vantrels stored.
  void start(int players, int chosen) {
    settings = engine::MemorySettings();
    settings.set_int("number_players", players);
    settings.set_int(game::kVantrelCountKey, chosen);
    log.lines.clear();
    launch("Word");
  }
  // Deals every card; the players whose card showed the icon.
  std::vector<int> deal_all() {
    std::vector<int> icons;
    frame(2.0f);
    for (int k = 1; k <= 40 && !shown("replay"); ++k) {
      flip_card();
      if (shown("vantrel_icon")) icons.push_back(k);
      EXPECT_NE(shown("vantrel_icon"), object("texto_palabra").label()->drawing_enabled()) << "player " << k;
      pass_card();
      frame(4.0f);
      frame(0.125f);
    }
    return icons;
  }
};

TEST_F(Vantrels, EachVantrelsCardShowsTheIconAndNoOtherDoes) {
  struct Case {
    int players, chosen, expected;
  };
  for (const Case c :
       {Case{7, 2, 2}, Case{9, 3, 3}, Case{6, 3, 2}, Case{5, 3, 1}, Case{12, 0, 1}, Case{12, 4, 1}, Case{20, 3, 3}}) {
    SCOPED_TRACE(std::to_string(c.chosen) + " chosen of " + std::to_string(c.players));
    start(c.players, c.chosen);
    const game::Off_word& g = game();
    ASSERT_EQ(g.vantrel_turns.size(), static_cast<std::size_t>(c.expected));
    EXPECT_TRUE(std::is_sorted(g.vantrel_turns.begin(), g.vantrel_turns.end()));
    EXPECT_NE(std::find(g.vantrel_turns.begin(), g.vantrel_turns.end(), static_cast<int>(g.Random_vantrel)),
              g.vantrel_turns.end());
    EXPECT_EQ(log.count_prefix("Random_vantrel"), c.expected);
    for (const int t : g.vantrel_turns) EXPECT_EQ(log.count("Random_vantrel" + std::to_string(t)), 1);
    const std::vector<int> turns = g.vantrel_turns;
    EXPECT_EQ(deal_all(), turns);
    EXPECT_EQ(log.count_prefix("count_players"), c.expected) << "one line per Vantrel's card";

    // The reveal names each of them, one line each.
    tap("Reveal");
    tap("RevealConfirm");
    std::string expected;
    for (const int t : turns)
      expected += (expected.empty() ? "" : "\n") + ("Player " + std::to_string(t) + " was the Vantrel");
    EXPECT_EQ(text("reveal_player"), expected);
  }
}

TEST_F(Vantrels, OneVantrelDrawsAndLogsAsAlways) {
  // No choice stored and a choice of one deal the same game from the same numbers.
  std::vector<std::vector<std::string>> logs;
  for (const int chosen : {0, 1}) {
    random.source = engine::SeededRandom(3);
    random.draws.clear();
    start(8, chosen);
    ASSERT_EQ(random.draws.size(), 2u) << "the word and the turn";
    EXPECT_EQ(random.draws[1].min, 1);
    EXPECT_EQ(random.draws[1].max, 8);
    EXPECT_EQ(game().Random_vantrel, static_cast<float>(random.draws[1].result));
    EXPECT_EQ(game().vantrel_turns, std::vector<int>{random.draws[1].result});
    logs.push_back(log.logs());
  }
  EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(Vantrels, TheFirstSpeakerIsChosenWhenTheDealEnds) {
  std::set<int> starters;
  std::set<game::SpeakingDirection> directions;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    random.source = engine::SeededRandom(seed);
    start(4, 1);
    EXPECT_EQ(game().first_speaker_choice.player, 0) << "not before the end of the deal";
    deal_all();
    ASSERT_TRUE(shown("replay"));
    const game::FirstSpeaker first = game().first_speaker_choice;
    EXPECT_TRUE(first.player >= 1 && first.player <= 4) << first.player;
    starters.insert(first.player);
    directions.insert(first.direction);
  }
  EXPECT_GE(starters.size(), 3u) << "no fixed seat starts";
  EXPECT_EQ(directions.size(), 2u);
}

// The choice on the player-count screen, on a screen holding just the component: the count shown
// follows the players shown, the choice itself is kept.
class VantrelChoice : public GameTest {
 protected:
  game::VantrelCount& count() { return *object("VantrelCount").find_component<game::VantrelCount>(); }
  void open() {
    launch_only("Choice", [](engine::Engine& e) {
      e.register_scene("Choice", [](engine::Engine& engine) {
        auto& component = scenes::holder(engine, "VantrelCount").add<game::VantrelCount>();
        component.vantrels_text =
            scenes::label(engine, "vantrels_text", engine::Rect{0, 0, 100, 100}, "", scenes::theme::text(40)).label();
      });
    });
  }
  void players(float n) {
    game::My_Slider::players = n;
    game::My_Slider::entrado = 1;
    count().players_changed();
  }
};

TEST_F(VantrelChoice, PlusAndMinusWithinWhatThePlayersAllow) {
  settings.set_int(game::kLastPlayerCountKey, 9);
  open();
  EXPECT_EQ(text("vantrels_text"), "1") << "one by default";
  count().VantrelsPlus();
  count().VantrelsPlus();
  EXPECT_EQ(text("vantrels_text"), "3");
  EXPECT_FALSE(count().can_raise());
  count().VantrelsPlus();
  EXPECT_EQ(settings.get_int(game::kVantrelCountKey), 3) << "no fourth";

  players(7);  // fewer players allow fewer Vantrels: shown 2, the choice of 3 kept
  EXPECT_EQ(text("vantrels_text"), "2");
  EXPECT_EQ(settings.get_int(game::kVantrelCountKey), 3);
  players(4);
  EXPECT_EQ(count().shown(), 1);
  EXPECT_FALSE(count().can_raise());
  EXPECT_FALSE(count().can_lower());
  count().VantrelsMinus();
  EXPECT_EQ(settings.get_int(game::kVantrelCountKey), 3);
  players(12);
  EXPECT_EQ(text("vantrels_text"), "3") << "the choice comes back with the players";

  players(8);
  count().VantrelsMinus();  // from the 2 shown
  EXPECT_EQ(settings.get_int(game::kVantrelCountKey), 1);
  players(15);
  EXPECT_EQ(text("vantrels_text"), "1");

  // What it shows is what a game started now deals.
  count().VantrelsPlus();
  settings.set_int("number_players", 0);
  launch("Word");
  EXPECT_EQ(game().total_players, 15.0f);
  EXPECT_EQ(game().vantrel_turns.size(), 2u);
}

// On the real "Play": the minus is dimmed at one Vantrel, the plus at the most that the players
// shown allow, on loading (with a stored choice and count, or names in play) and after the
// slider or a press changed them. A dimmed control still takes the press, which does nothing.
TEST_F(VantrelChoice, TheMinusAndPlusAreDimmedWhereTheyDoNothing) {
  struct Case {
    const char* what;
    int last_count;  // the count "Play" shows on loading; 0: none stored (5)
    int chosen;  // the stored choice; 0: none (1)
    int names;  // names in play (dealt by name), 0: none
    std::vector<const char*> steps;  // "slide N", or a control pressed where it is drawn
    const char* shown;
    bool minus_off, plus_off;
  };
  const Case cases[] = {
      {"nothing stored: five players allow one", 0, 0, 0, {}, "1", true, true},
      {"six allow two", 6, 0, 0, {}, "1", true, false},
      {"a stored two of nine", 9, 2, 0, {}, "2", false, false},
      {"a stored three of nine", 9, 3, 0, {}, "3", false, true},
      {"three of twenty", 20, 3, 0, {}, "3", false, true},
      {"the slider lowers the most to two", 9, 3, 0, {"slide 7"}, "2", false, true},
      {"and to one", 9, 3, 0, {"slide 7", "slide 5"}, "1", true, true},
      {"more players allow the stored three", 5, 3, 0, {"slide 12"}, "3", false, true},
      {"one more player allows three again", 8, 2, 0, {"slide 9"}, "2", false, false},
      {"a press up to the most", 6, 0, 0, {"VantrelsPlus"}, "2", false, true},
      {"a press down to one", 12, 2, 0, {"VantrelsMinus"}, "1", true, false},
      {"a press past the most", 9, 3, 0, {"VantrelsPlus"}, "3", false, true},
      {"a press below one", 9, 1, 0, {"VantrelsMinus"}, "1", true, false},
      {"six names allow two", 0, 3, 6, {}, "2", false, true},
      {"the slider moved does not change the names'", 0, 3, 6, {"slide 20"}, "2", false, true},
      {"four names, one", 12, 2, 4, {"slide 12"}, "1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings = engine::MemorySettings();
    game::My_Slider::reset_process_state();
    if (c.last_count) settings.set_int(game::kLastPlayerCountKey, c.last_count);
    if (c.chosen) settings.set_int(game::kVantrelCountKey, c.chosen);
    if (c.names) {
      std::vector<std::string> names;
      for (int k = 1; k <= c.names; ++k) names.push_back("Name " + std::to_string(k));
      ASSERT_TRUE(game::store_player_names(settings, names));
      settings.set_int(game::kUseNamesKey, 1);
    }
    launch("Play");
    frames(60);  // the entrance, after which the controls take presses where they are drawn
    for (const std::string step : c.steps) {
      if (step.rfind("slide ", 0) == 0) {
        slide("OnValueChanged", std::stof(step.substr(6)));
      } else {
        const engine::Rect r = object(step).screen_rect();
        touch(r.center_x(), r.center_y());
      }
    }
    EXPECT_EQ(text("vantrels_text"), c.shown);
    EXPECT_EQ(shown("VantrelsMinus_off"), c.minus_off);
    EXPECT_EQ(shown("VantrelsPlus_off"), c.plus_off);
    EXPECT_EQ(count().can_lower(), !c.minus_off);
    EXPECT_EQ(count().can_raise(), !c.plus_off);
    // Dimmed or not, each stays the control under the pointer.
    for (const char* name : {"VantrelsMinus", "VantrelsPlus"}) {
      engine::GameObject& control = object(name);
      const engine::Rect r = control.screen_rect();
      EXPECT_EQ(engine().hit_test(r.center_x(), r.center_y()), &control) << name;
    }
  }
}

}  // namespace
}  // namespace vantrel::game_tests
