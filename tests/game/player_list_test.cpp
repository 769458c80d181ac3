// The players' names: the "Players" screen (names typed, refused with a message, moved, removed,
// switched on, kept in the settings), and the game dealt by name: one card per name in the list's
// order, each card labelled with its name, "Play" showing the number of names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "game/Off_word.h"
#include "game/player_names.h"
#include "no_bullseye_coverage.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

// Each test works one app from outside: it taps named controls and feeds text frames, then
// compares what the screen shows with the list read back from the settings or with the cards of a
// dealt game. open() has to come before add(), which needs the focused field of the names screen.
// The tests of the deal skip that screen: they write names, switch and count straight into the
// settings and launch afterwards, so that the launch finds them. GoogleTest builds a new fixture,
// and so a new app, for each test.
class PlayersScreenTest : public ::testing::Test {
 protected:
  // Kept out of SetUp so that a test can first set the language, the coverage or a stored list,
  // and so that one test can open the screen twice.
  void open() {
    app.launch("Play");
    app.frames(30);
    ASSERT_TRUE(app.tap("OpenPlayers"));
    ASSERT_EQ(app.scene(), "Players");
    app.frames(30);
  }
  // Types a name into the focused field and presses the add control.
  void add(const std::string& name) {
    engine::FrameInput input;
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(app.engine().focused_field(), nullptr);
    input.text.push_back({engine::TextInput::Kind::Insert, name});
    // The text goes in during a frame of its own, before the tap, so the field already holds it
    // when the add control is pressed. Insertion relies on an empty field, which the screen leaves
    // after a refusal too.
    app.engine().frame(1.0f / 60, input);
    ASSERT_TRUE(app.tap("AddName"));
  }
  // Reads through the game's own loader, so a list stored in a damaged form would come back empty
  // and fail the comparison.
  std::vector<std::string> stored() { return game::load_player_names(app.settings(), app.log); }
  // Call it only while a scene with the Off_word object is up, since the result of the search is
  // dereferenced at once. It is looked up anew at each call because a launch may replace it.
  game::Off_word& game() { return *app.find("Off_word")->find_component<game::Off_word>(); }
  App app;
};

TEST_F(PlayersScreenTest, NamesAreTrimmedStoredAndListedAndRefusalsSayWhy) {
  open();
  EXPECT_EQ(app.text("names_notice"), "No names yet: type one and press +.");
  add("  Anna ");
  add("Ben");
  EXPECT_EQ(stored(), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_EQ(app.text("player_name_1"), "Anna");
  EXPECT_EQ(app.text("player_name_2"), "Ben");
  EXPECT_EQ(app.text("name_entry"), "");

  // One name for each rule: blanks that trim to nothing, a stored name in other case, 25
  // characters where 24 are allowed, and a tab inside the name.
  const std::pair<std::string, std::string> refused[] = {
      {"  ", "Type a name first."},
      {"ANNA", "That name is already in the list."},
      {std::string(25, 'x'), "That name is too long: 24 characters at most."},
      {"Be\tn", "That name contains characters that cannot be used."},
  };
  for (const auto& [name, message] : refused) {
    add(name);
    EXPECT_EQ(app.text("names_message"), message) << name;
    EXPECT_EQ(app.text("name_entry"), "") << name;
    EXPECT_EQ(stored(), (std::vector<std::string>{"Anna", "Ben"})) << name;
  }
  add(std::string(24, 'x'));  // the longest there may be
  EXPECT_EQ(stored().size(), 3u);
  EXPECT_EQ(app.text("names_message"), "");
  // Three names are stored by now, and P4 to P20 add 17, which makes exactly 20. The next name is
  // short and new, so only the full list can refuse it.
  for (int i = 4; i <= 20; ++i) add("P" + std::to_string(i));
  add("One too many");
  EXPECT_EQ(app.text("names_message"), "The list is full: 20 names at most.");
  EXPECT_EQ(stored().size(), 20u);
}

TEST_F(PlayersScreenTest, ANameTheDeviceCannotShowIsRefusedAfterTheOtherRules) {
  const NoBullseye coverage;
  app.coverage = &coverage;  // read at the launch
  open();
  add("Anna");
  // The second name breaks two rules, being 26 characters long and holding the sign that cannot be
  // shown; the message about its length has to win.
  const std::pair<std::string, std::string> refused[] = {
      {"Anʘ", "That name has characters the game cannot show."},
      {std::string(25, 'x') + "ʘ", "That name is too long: 24 characters at most."},
      {"ANNA", "That name is already in the list."},
  };
  for (const auto& [name, message] : refused) {
    add(name);
    EXPECT_EQ(app.text("names_message"), message) << name;
    EXPECT_EQ(stored(), (std::vector<std::string>{"Anna"})) << name;
  }
  add("Ben");
  EXPECT_EQ(stored(), (std::vector<std::string>{"Anna", "Ben"}));
}

TEST_F(PlayersScreenTest, NamesMoveUpAndDownAcrossPagesAndLeave) {
  // Stored before the launch, seven names fill one page of six and leave G alone on the second.
  ASSERT_TRUE(game::store_player_names(app.settings(), {"A", "B", "C", "D", "E", "F", "G"}));
  open();
  EXPECT_FALSE(app.shown("NameUp_1")) << "the first name cannot go up";
  EXPECT_TRUE(app.shown("NameDown_1"));
  EXPECT_EQ(app.text("names_page"), "1 / 2");
  ASSERT_TRUE(app.tap("NameDown_6"));  // F goes to the next page, and the page follows it
  EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "C", "D", "E", "G", "F"}));
  EXPECT_EQ(app.text("names_page"), "2 / 2");
  EXPECT_EQ(app.text("player_name_7"), "F");
  EXPECT_FALSE(app.shown("NameDown_7")) << "the last name cannot go down";
  // F trades places with G again, from seventh to sixth, so the page shown goes back to the first.
  ASSERT_TRUE(app.tap("NameUp_7"));
  EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(app.text("names_page"), "1 / 2");
  ASSERT_TRUE(app.tap("NameUp_2"));
  EXPECT_EQ(stored(), (std::vector<std::string>{"B", "A", "C", "D", "E", "F", "G"}));
  // The number is the place in the current order, not a lasting mark of the name: after the moves
  // the third place still holds C.
  ASSERT_TRUE(app.tap("RemoveName_3"));
  EXPECT_EQ(stored(), (std::vector<std::string>{"B", "A", "D", "E", "F", "G"}));
  EXPECT_FALSE(app.shown("names_pager")) << "six names fit one page";
}

TEST_F(PlayersScreenTest, TheSwitchIsStoredAndSaysWhatItMeans) {
  open();
  EXPECT_FALSE(app.shown("UseNames_on"));
  ASSERT_TRUE(app.tap("UseNames"));
  EXPECT_EQ(app.settings().get_int(platform::kUseNamesKey), 1);
  EXPECT_TRUE(app.shown("UseNames_on"));
  // The notice depends on the switch and the number of names together, so it changes at the third
  // name without another tap on the switch.
  EXPECT_EQ(app.text("names_notice"), "Add at least three names to play with names.");
  add("Anna");
  add("Ben");
  add("Chen");
  EXPECT_EQ(app.text("names_notice"), "Each name gets a card, in this order.");
  ASSERT_TRUE(app.tap("UseNames"));
  EXPECT_EQ(app.settings().get_int(platform::kUseNamesKey), 0);
  EXPECT_EQ(app.text("names_notice"), "");
}

TEST_F(PlayersScreenTest, BackAndHomeLeadToPlay) {
  for (const bool by_key : {false, true}) {
    open();
    if (by_key) {
      app.back();
    } else {
      ASSERT_TRUE(app.tap("NextScene_Play"));
    }
    app.frame();
    EXPECT_EQ(app.scene(), "Play") << by_key;
  }
}

TEST_F(PlayersScreenTest, TheScreenSpeaksThePlayersLanguage) {
  // Set before open(), so that the launch already finds German.
  app.device.language_value = DeviceLanguage::German;
  open();
  EXPECT_EQ(app.text("text_translate_players"), "Spieler");
  EXPECT_EQ(app.text("text_use_names"), "Mit Namen spielen");
  add("");
  EXPECT_EQ(app.text("names_message"), "Gib zuerst einen Namen ein.");
}

// Dealt by name: a card per name in the list's order, whatever the slider or a stored count say.
TEST_F(PlayersScreenTest, AGameWithNamesDealsOneCardPerNameLabelledWithIt) {
  const std::vector<std::string> names{"Zoë", "Ben", "Chen", "Dilara"};
  ASSERT_TRUE(game::store_player_names(app.settings(), names));
  app.settings().set_int(platform::kUseNamesKey, 1);
  app.launch("Play");
  app.frames(30);
  EXPECT_EQ(app.text("mitexto"), "4") << "the slider follows the names";
  EXPECT_TRUE(app.shown("names_note"));
  // Tries to drag the slider to 9, a value that differs from the four names, so a slider that
  // still obeyed would show it.
  app.engine().frame(1.0f / 60, [] {
    engine::FrameInput input;
    input.slides.push_back({"OnValueChanged", 9});
    return input;
  }());
  EXPECT_EQ(app.find("OnValueChanged")->slider()->value(), 4.0f) << "and stays with them";
  EXPECT_EQ(app.text("mitexto"), "4");
  ASSERT_TRUE(app.tap("NextScene_word"));
  app.frame();
  ASSERT_EQ(app.scene(), "Word");
  EXPECT_EQ(game().total_players, 4.0f);
  EXPECT_EQ(game().named_players, names);

  // The first label is read before a card is turned; the loop adds the other three, one after each
  // card is put away.
  std::vector<std::string> labels{app.text("number_player")};
  for (int k = 1; k < 4; ++k) {
    // The limit of 600 frames keeps a control that never appears from hanging the test; the tap
    // below then fails instead.
    for (int i = 0; i < 600 && !app.shown("button_flip_card"); ++i) app.frame();
    app.frames(20);
    ASSERT_TRUE(app.tap("button_flip_card"));
    app.frames(60);
    ASSERT_TRUE(app.tap("button_left_card"));
    // Waiting for a changed label works because no two names in the list are equal. If the label
    // never changes, the old one is added again and the comparison with the names fails.
    for (int i = 0; i < 600 && app.text("number_player") == labels.back(); ++i) app.frame();
    labels.push_back(app.text("number_player"));
  }
  EXPECT_EQ(labels, names);
  EXPECT_EQ(app.log.count("number_player: Ben"), 1);
  EXPECT_EQ(app.log.count_prefix("number_player: Player"), 0);
}

TEST_F(PlayersScreenTest, FewerThanThreeNamesOrTheSwitchOffDealByNumberAsSpecified) {
  struct Case {
    std::vector<std::string> names;
    int use;
  };
  // Each case misses one condition only: two names with the switch on, then three names with it
  // off.
  for (const Case& c : {Case{{"Anna", "Ben"}, 1}, Case{{"Anna", "Ben", "Chen"}, 0}}) {
    ASSERT_TRUE(game::store_player_names(app.settings(), c.names));
    app.settings().set_int(platform::kUseNamesKey, c.use);
    // Six matches neither list's length, so the total tells whether the stored count or the names
    // decided the deal.
    app.settings().set_int(platform::kNumberPlayersKey, 6);
    app.launch("Word");
    EXPECT_EQ(game().total_players, 6.0f);
    EXPECT_TRUE(game().named_players.empty());
    EXPECT_EQ(app.text("number_player"), "Player  1");
  }
}

}  // namespace
}  // namespace vantrel::testing
