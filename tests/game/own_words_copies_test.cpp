// Two copies of the game with the own-words screen open on one settings file: each one's
// additions and removals are made on the list as it is stored, so neither loses the other's
// words, and a screen shows the other copy's words once its store has seen them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/own_word_list.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

class OwnWordsOfTwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (fs::temp_directory_path() / ("vantrel-own-words-" + std::to_string(::getpid()))).string();
    fs::remove(path);
    for (App* app : {&a, &b}) {
      app->use_settings_file(path);
      app->launch("Words");
      app->frames(30);
    }
  }
  void TearDown() override { fs::remove(path); }

  static void add(App& app, const std::string& word) {
    engine::FrameInput input;
    input.text.push_back({engine::TextInput::Kind::Insert, word});
    app.engine().frame(1.0f / 60, input);
    ASSERT_TRUE(app.tap("AddWord"));
  }
  static Words shown(App& app) {
    Words words;
    for (int n = 1; app.find("own_word_" + std::to_string(n)) && app.shown("own_word_" + std::to_string(n)); ++n) {
      words.push_back(app.text("own_word_" + std::to_string(n)));
    }
    return words;
  }
  Words stored() {
    engine::FileSettings file(path, nullptr);
    RecordingLog log;
    return game::load_own_words(file, log, frontends::IcuCaseFolding{});
  }

  std::string path;
  App a, b;
};

TEST_F(OwnWordsOfTwoCopies, NeitherLosesTheOthersAdditionsAndRemovals) {
  add(a, "Zug");
  add(a, "Haus");
  add(b, "Apfel");  // B opened the screen on an empty list
  EXPECT_EQ(stored(), (Words{"Zug", "Haus", "Apfel"}));
  EXPECT_EQ(shown(b), (Words{"Zug", "Haus", "Apfel"})) << "B's write has seen A's words";

  ASSERT_TRUE(a.tap("RemoveWord_1"));  // A still shows Zug and Haus: it removes Zug
  EXPECT_EQ(stored(), (Words{"Haus", "Apfel"}));
  EXPECT_EQ(shown(a), (Words{"Haus", "Apfel"}));

  // B still shows Zug first: its remove control removes the word it shows, which is gone already.
  ASSERT_TRUE(b.tap("RemoveWord_1"));
  EXPECT_EQ(stored(), (Words{"Haus", "Apfel"}));
  EXPECT_EQ(shown(b), (Words{"Haus", "Apfel"}));
}

TEST_F(OwnWordsOfTwoCopies, AWordTheOtherCopyAddedIsNeitherDoubledNorCountedTwice) {
  add(a, "Zug");
  add(b, "ZUG");  // B has not seen A's word: the stored list has it already, ignoring case
  EXPECT_EQ(stored(), (Words{"Zug"}));
  EXPECT_EQ(shown(b), (Words{"Zug"}));
  add(b, "zug");  // now B knows it, and says so
  EXPECT_EQ(b.text("words_message"), "That word is already in your list.");
}

// A change of any setting lets B's store see the file; the screen shows A's words at its next
// frame, without any action on the list.
TEST_F(OwnWordsOfTwoCopies, TheScreenShowsTheOtherCopysWordsOnceItsStoreHasSeenThem) {
  add(a, "Zug");
  EXPECT_EQ(shown(b), Words{});
  ASSERT_TRUE(b.tap("UseOwnWords"));
  b.frame();
  EXPECT_EQ(shown(b), (Words{"Zug"}));
  EXPECT_EQ(b.text("words_notice"), "");
}

}  // namespace
}  // namespace vantrel::testing
