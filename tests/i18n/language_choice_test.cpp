// The language chosen inside the game: every screen text, the deal and the invitation follow it
// from the next scene entry; "device" and any damaged stored value follow the device.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "app_fixture.h"
#include "expected_texts.h"
#include "game/words/catalogue.h"
#include "platform/language_choice.h"

namespace vantrel::testing {
namespace {

using words::ListLanguage;

// Row n stands for the same language in kButtons, kLists and kPlayerWords, and in the texts of
// kExpectedLabels and kExpectedInvitations: row 0 is English, row 10 Traditional Chinese, row 12
// Simplified. The test loop takes its length from kButtons and indexes the others unchecked, so a
// language has to be added to all of them at the same position.
constexpr std::string_view kButtons[] = {"Lang_en", "Lang_es", "Lang_de",     "Lang_it", "Lang_fr",
                                         "Lang_ru", "Lang_ro", "Lang_tr",     "Lang_uk", "Lang_pt",
                                         "Lang_zh", "Lang_ca", "Lang_zh_hans"};
constexpr ListLanguage kLists[] = {ListLanguage::English,
                                   ListLanguage::Spanish,
                                   ListLanguage::German,
                                   ListLanguage::Italian,
                                   ListLanguage::French,
                                   ListLanguage::Russian,
                                   ListLanguage::Romanian,
                                   ListLanguage::Turkish,
                                   ListLanguage::Ukrainian,
                                   ListLanguage::Portuguese,
                                   ListLanguage::ChineseTraditional,
                                   ListLanguage::Catalan,
                                   ListLanguage::ChineseSimplified};
// Spanish and Catalan share one word here, as do the two Chinese rows, so this column alone cannot
// tell those languages apart; the label texts checked beside it do.
constexpr std::string_view kPlayerWords[] = {"Player", "Jugador", "Spieler", "Giocatore", "Joueur",  "игрок", "Jucător",
                                             "oyuncu", "Гравець", "Jogador", "玩家",      "Jugador", "玩家"};

// Each test starts on "Main" with nothing chosen and a device language that has no row, so a
// translated text can only come from a choice or from a device language the test sets itself.
class LanguageChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.device.language_value = DeviceLanguage::Other;  // a device whose language has no row
    app.launch("Main");
    app.frame();
  }
  // Has to start on a screen with the "Language" button, and ends on the "Language" scene, so
  // callers launch the scene they want to inspect next. A failing ASSERT leaves only this helper,
  // and the calling test runs on.
  void choose(std::string_view button) {
    ASSERT_TRUE(app.tap("Language"));
    ASSERT_EQ(app.scene(), "Language");
    ASSERT_TRUE(app.tap(button));
    ASSERT_EQ(app.scene(), "Language");
  }
  // Collects every button whose mark is visible, in the fixed order below. Comparing the result
  // with a one-element vector therefore proves both that the right mark shows and that no other
  // does.
  std::vector<std::string> marked() {
    std::vector<std::string> out;
    for (std::string_view b : {"Lang_device", "Lang_en", "Lang_es", "Lang_de", "Lang_it", "Lang_fr", "Lang_ru",
                               "Lang_ro", "Lang_tr", "Lang_uk", "Lang_pt", "Lang_zh", "Lang_ca", "Lang_zh_hans"}) {
      if (app.shown(std::string(b) + "_mark")) out.emplace_back(b);
    }
    return out;
  }
  App app;
};

TEST_F(LanguageChoiceTest, EachChoiceDecidesEveryScreenTextTheDealAndTheInvitation) {
  app.config.addresses.store = "https://store.test/x";
  for (std::size_t row = 0; row < std::size(kButtons); ++row) {
    SCOPED_TRACE(kButtons[row]);
    app.launch("Main");
    choose(kButtons[row]);
    EXPECT_EQ(marked(), std::vector<std::string>{std::string(kButtons[row])});
    for (const ExpectedLabel& expected : kExpectedLabels) {
      app.launch(expected.scene);
      if (!app.find(expected.label)) continue;  // on a part of the scene that is built later
      EXPECT_EQ(app.text(expected.label), expected.texts[row]) << expected.label;
    }
    app.launch("Word");
    // The dealt word may be any entry of the list, so the test checks membership instead of one
    // expected word.
    const auto list = words::build_list(kLists[row]);
    EXPECT_NE(std::find(list->begin(), list->end(), app.text("texto_palabra")), list->end())
        << app.text("texto_palabra");
    // Two spaces separate word and number: row 1 gives "Jugador  1".
    EXPECT_EQ(app.text("number_player"), std::string(kPlayerWords[row]) + "  1");

    app.launch("Main");
    app.frame();
    // Intents pile up over the rows; clearing them makes the count of one and index 0 refer to
    // this row's press.
    app.activity.intents.clear();
    ASSERT_TRUE(app.tap("shareText"));
    ASSERT_EQ(app.activity.intents.size(), 1u);
    EXPECT_EQ(app.activity.intents[0].extras.at("android.intent.extra.TEXT"),
              std::string(kExpectedInvitations[row].before) + "https://store.test/x" +
                  std::string(kExpectedInvitations[row].after));
  }
}

TEST_F(LanguageChoiceTest, TheDeviceChoiceFollowsTheDeviceAgainAndIsTheDefault) {
  ASSERT_TRUE(app.tap("Language"));
  EXPECT_EQ(marked(), std::vector<std::string>{"Lang_device"});
  EXPECT_EQ(app.text("text_translate_language"), "Language");  // the scene's text: no row for the device

  ASSERT_TRUE(app.tap("Lang_fr"));
  EXPECT_EQ(app.text("text_translate_language"), "Langue");  // the screen shows itself in the choice at once
  ASSERT_TRUE(app.tap("Lang_device"));
  EXPECT_EQ(marked(), std::vector<std::string>{"Lang_device"});
  // The device language changes only after "Lang_device" was tapped, so the German caption shows
  // that the device is asked at scene entry and that no language was stored with the choice.
  app.device.language_value = DeviceLanguage::German;
  app.launch("Play");
  EXPECT_EQ(app.text("text_translate_play"), "Anzahl der Spieler");
  EXPECT_EQ(app.settings().get_int(platform::kLanguageChoiceKey), 0);
}

TEST_F(LanguageChoiceTest, AChoiceOverridesEveryDeviceLanguageAndAppliesFromTheNextSceneEntry) {
  choose("Lang_it");
  // The stored choice outlives each launch. Two of these devices have a row of their own and one
  // has none, and none of them displaces Italian.
  for (DeviceLanguage device : {DeviceLanguage::English, DeviceLanguage::ChineseSimplified, DeviceLanguage::Unknown}) {
    app.device.language_value = device;
    app.launch("Play");
    EXPECT_EQ(app.text("text_translate_play"), "Numero di giocatori");
  }
  // Stored while "Play" is on screen: its caption stays until the scene is entered again.
  app.settings().set_int(platform::kLanguageChoiceKey, platform::language_choice_value(DeviceLanguage::Catalan));
  // This frame would expose a component that rewrites its caption while the scene is running.
  app.frame();
  EXPECT_EQ(app.text("text_translate_play"), "Numero di giocatori");
  app.launch("Play");
  EXPECT_EQ(app.text("text_translate_play"), "Nombre de jugadors");
}

TEST_F(LanguageChoiceTest, ADamagedOrUnknownStoredValueMeansTheDevice) {
  // Spanish differs from the scenes' own English texts, so the caption checked below can only come
  // from following the device.
  app.device.language_value = DeviceLanguage::Spanish;
  // Zero is the device choice, so -1 lies just below the accepted values and 14 just above those
  // of the thirteen languages; the integer limits catch arithmetic that overflows.
  for (int stored : {-1, 14, 15, 99, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(stored);
    app.settings().set_int(platform::kLanguageChoiceKey, stored);
    app.log.lines.clear();
    app.launch("Language");
    EXPECT_EQ(marked(), std::vector<std::string>{"Lang_device"});
    // The log was emptied just before the launch, so exactly one line is expected per entry to
    // "Language" with a bad value.
    EXPECT_EQ(app.log.count_prefix("language_choice: "), 1);
    app.launch("Play");
    EXPECT_EQ(app.text("text_translate_play"), "Número de jugadores");
  }
}

TEST_F(LanguageChoiceTest, BackKeyAndHomeButtonReturnToMain) {
  ASSERT_TRUE(app.tap("Language"));
  app.back();
  EXPECT_EQ(app.scene(), "Main");
  ASSERT_TRUE(app.tap("Language"));
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_EQ(app.scene(), "Main");
}

TEST_F(LanguageChoiceTest, TheChoiceIsKeptAcrossRestarts) {
  const std::string path = ::testing::TempDir() + "/language_choice_settings";
  // A file left by an aborted run would bring its own choice along; removing one that does not
  // exist is no error.
  std::filesystem::remove(path);
  app.use_settings_file(path);
  app.launch("Main");
  choose("Lang_uk");
  // The restart has to read the choice back from the file, since nothing is tapped after it.
  app.restart("Language");
  EXPECT_EQ(marked(), std::vector<std::string>{"Lang_uk"});
  app.restart("Play");
  EXPECT_EQ(app.text("text_translate_play"), "Кількість гравців");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace vantrel::testing
