// Own words: the rule a new word must pass, the stored list and its damage, the screen with its
// pages and messages, the deal from the own words, and the list kept across restarts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app_fixture.h"
#include "engine/settings.h"
#include "game/own_word_list.h"

namespace vantrel::testing {
namespace {

using game::WordRefusal;
using namespace std::string_literals;

TEST(OwnWordRule, TrimmingTakesEverySpaceAroundTheWordAndNothingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"  apple ", "apple"},
      {"\xC2\xA0" "apple\xE3\x80\x80", "apple"},  // a no-break space, an ideographic space
      {"ice cream", "ice cream"},
      {"   ", ""},
      {"\tapple", "\tapple"},  // a tab is no space: the check refuses it
  };
  for (const auto& [raw, trimmed] : cases) EXPECT_EQ(game::trim_word(raw), trimmed) << raw;
}

TEST(OwnWordRule, RefusalsAndTheirOrder) {
  const std::vector<std::string> list{"Apfel", "école", "дом", "ґанок", "İstanbul"};
  const std::string forty_chinese = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "\xE4\xB8\xAD";
    return s;
  }();
  struct Case {
    std::string word;
    WordRefusal expected;
  };
  const Case cases[] = {
      {"", WordRefusal::Empty},
      {std::string(40, 'a'), WordRefusal::None},
      {std::string(41, 'a'), WordRefusal::TooLong},
      {forty_chinese, WordRefusal::None},  // characters are counted, not bytes
      {forty_chinese + "\xE4\xB8\xAD", WordRefusal::TooLong},
      {"APFEL", WordRefusal::Duplicate},
      {"ÉCOLE", WordRefusal::Duplicate},
      {"ДОМ", WordRefusal::Duplicate},
      {"Ґанок", WordRefusal::Duplicate},
      {"Apfelbaum", WordRefusal::None},
      {"a\tb", WordRefusal::ControlCharacter},
      {"a\nb", WordRefusal::ControlCharacter},
      {"a\x7F", WordRefusal::ControlCharacter},
      {"a\xC2\x85", WordRefusal::ControlCharacter},  // NEL, a C1 control
      {"a\xE2\x80\xA8", WordRefusal::ControlCharacter},  // the line separator
      {"a\xFF", WordRefusal::ControlCharacter},  // not UTF-8
      {"\xC0\xAF", WordRefusal::ControlCharacter},  // an overlong sequence
      {"kir\xC3\xA7", WordRefusal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(game::check_new_word(list, c.word), c.expected) << c.word;

  std::vector<std::string> full;
  for (std::size_t i = 0; i < game::kMaxOwnWords; ++i) full.push_back("w" + std::to_string(i));
  EXPECT_EQ(game::check_new_word(full, "another"), WordRefusal::ListFull);
  EXPECT_EQ(game::check_new_word(full, "W7"), WordRefusal::Duplicate);  // the more useful reason
  full.pop_back();
  EXPECT_EQ(game::check_new_word(full, "another"), WordRefusal::None);
}

TEST(OwnWordStore, ADamagedListReadsAsEmptyWithOneLogLine) {
  std::string too_many;
  for (std::size_t i = 0; i <= game::kMaxOwnWords; ++i) too_many += (i ? "\n" : "") + std::to_string(i);
  for (const std::string& stored : {"a\n\nb"s, "a\nA"s, " a"s, std::string(41, 'x'), "a\tb"s, "\xFF"s, too_many, "a\n"s}) {
    engine::MemorySettings settings;
    RecordingLog log;
    settings.set_text(platform::kOwnWordsKey, stored);
    EXPECT_TRUE(game::load_own_words(settings, log).empty()) << stored;
    EXPECT_EQ(log.count_prefix("own_words: the stored list is damaged"), 1) << stored;
  }
  engine::MemorySettings settings;
  RecordingLog log;
  const std::vector<std::string> words{"one", "zwei", "三"};
  ASSERT_TRUE(game::store_own_words(settings, words));
  EXPECT_EQ(game::load_own_words(settings, log), words);
  EXPECT_TRUE(log.lines.empty());
}

class WordsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.launch("Play");
    app.frames(30);
    ASSERT_TRUE(app.tap("OpenWords"));
    ASSERT_EQ(app.scene(), "Words");
    app.frames(30);
  }
  // Types a word into the focused field and presses the add control.
  void add(const std::string& word) {
    engine::FrameInput input;
    ASSERT_NE(app.engine().focused_field(), nullptr);
    input.text.push_back({engine::TextInput::Kind::Insert, word});
    app.engine().frame(1.0f / 60, input);
    ASSERT_TRUE(app.tap("AddWord"));
  }
  std::vector<std::string> stored() { return game::load_own_words(app.settings(), app.log); }
  App app;
};

TEST_F(WordsScreenTest, AddedWordsAreTrimmedStoredAndListedAndRefusalsStoreNothing) {
  EXPECT_EQ(app.text("words_notice"), "No words yet: type one and press +.");
  add("  Apfel  ");
  add("Birne");
  EXPECT_EQ(stored(), (std::vector<std::string>{"Apfel", "Birne"}));
  EXPECT_EQ(app.text("own_word_1"), "Apfel");
  EXPECT_EQ(app.text("own_word_2"), "Birne");
  EXPECT_EQ(app.text("word_entry"), "");
  EXPECT_EQ(app.text("words_notice"), "");

  const std::pair<std::string, std::string> refused[] = {
      {"   ", "Type a word first."},
      {"apfel", "That word is already in your list."},
      {std::string(41, 'z'), "That word is too long: 40 characters at most."},
      {"bad\x07", "That word contains characters that cannot be used."},
  };
  for (const auto& [word, message] : refused) {
    add(word);
    EXPECT_EQ(app.text("words_message"), message) << word;
    EXPECT_EQ(app.text("word_entry"), "") << word;  // ready for the next word
    EXPECT_EQ(stored(), (std::vector<std::string>{"Apfel", "Birne"})) << word;
  }
  add("apfel");
  ASSERT_NE(app.text("words_message"), "");
  engine::FrameInput input;
  input.text.push_back({engine::TextInput::Kind::Insert, "K"});
  app.engine().frame(1.0f / 60, input);
  EXPECT_EQ(app.text("words_message"), "");  // the next word is being typed
  add("irsche");
  EXPECT_EQ(stored().back(), "Kirsche");
}

TEST_F(WordsScreenTest, TheMessagesSpeakTheCurrentLanguage) {
  app.device.language_value = DeviceLanguage::Ukrainian;
  app.launch("Words");
  EXPECT_EQ(app.text("text_translate_words"), "Мої слова");
  add("");
  EXPECT_EQ(app.text("words_message"), "Спершу введіть слово.");
}

TEST_F(WordsScreenTest, PagesNumberTheRemoveControlsAfterTheirWords) {
  for (int i = 1; i <= 14; ++i) add("word" + std::to_string(i));
  // After an addition the page of the new word shows: 13 and 14 on the third page.
  EXPECT_EQ(app.text("words_page"), "3 / 3");
  EXPECT_TRUE(app.shown("RemoveWord_13"));
  EXPECT_TRUE(app.shown("RemoveWord_14"));
  EXPECT_FALSE(app.shown("own_word_row_3"));
  ASSERT_TRUE(app.tap("WordsPrevious"));
  EXPECT_EQ(app.text("own_word_7"), "word7");
  ASSERT_TRUE(app.tap("RemoveWord_8"));
  const std::vector<std::string> after = stored();
  EXPECT_EQ(after.size(), 13u);
  EXPECT_EQ(std::count(after.begin(), after.end(), "word8"), 0);
  EXPECT_EQ(app.text("own_word_8"), "word9");  // the next word moved up into its place
  ASSERT_TRUE(app.tap("WordsPrevious"));
  ASSERT_TRUE(app.tap("RemoveWord_1"));
  EXPECT_EQ(stored().front(), "word2");
  EXPECT_EQ(app.text("words_page"), "1 / 2");
}

TEST_F(WordsScreenTest, TheDealDrawsOnlyOwnWordsWhileTheSwitchIsOn) {
  add("Alpha");
  add("Beta");
  add("Gamma");
  const std::set<std::string> own{"Alpha", "Beta", "Gamma"};
  std::set<std::string> dealt;
  ASSERT_TRUE(app.tap("UseOwnWords"));
  for (int game = 0; game < 30; ++game) {
    app.launch("Word");
    dealt.insert(app.text("texto_palabra"));
  }
  EXPECT_EQ(dealt, own);  // all of them, and nothing else

  app.launch("Words");
  ASSERT_TRUE(app.tap("UseOwnWords"));  // off again: the built-in words
  app.launch("Word");
  EXPECT_EQ(own.count(app.text("texto_palabra")), 0u);
}

TEST_F(WordsScreenTest, WithTheSwitchOnAndNoWordsItSaysSoAndDealsTheBuiltInList) {
  ASSERT_TRUE(app.tap("UseOwnWords"));
  EXPECT_TRUE(app.shown("UseOwnWords_on"));
  EXPECT_FALSE(app.shown("UseOwnWords_off"));
  EXPECT_EQ(app.text("words_notice"), "You have no words yet: the game deals the built-in list.");
  app.launch("Word");
  EXPECT_FALSE(app.text("texto_palabra").empty());
  EXPECT_EQ(app.log.count_prefix("own words: "), 0);
}

TEST_F(WordsScreenTest, BackKeyAndTheBackButtonReturnToPlay) {
  app.back();
  EXPECT_EQ(app.scene(), "Play");
  app.frames(30);
  ASSERT_TRUE(app.tap("OpenWords"));
  ASSERT_TRUE(app.tap("NextScene_Play"));
  EXPECT_EQ(app.scene(), "Play");
}

TEST(WordsKeptTest, AStoreThatCannotWriteKeepsTheWordForTheSessionAndSaysSo) {
  App app;
  app.use_settings_file(::testing::TempDir() + "/no-such-folder/settings");
  app.launch("Words");
  engine::FrameInput input;
  input.text.push_back({engine::TextInput::Kind::Insert, "Zug"});
  app.engine().frame(1.0f / 60, input);
  ASSERT_TRUE(app.tap("AddWord"));
  EXPECT_EQ(app.text("words_message"), "Your words could not be saved.");
  EXPECT_EQ(app.text("own_word_1"), "Zug");
  ASSERT_TRUE(app.tap("RemoveWord_1"));
  EXPECT_EQ(app.text("words_message"), "Your words could not be saved.");
  EXPECT_FALSE(app.shown("own_word_row_1"));
}

TEST(WordsKeptTest, TheListAndTheSwitchSurviveARestart) {
  const std::string path = ::testing::TempDir() + "/own_words_settings";
  std::filesystem::remove(path);
  App app;
  app.use_settings_file(path);
  app.launch("Words");
  for (const char* word : {"Zug", "Überraschung", "駱駝"}) {
    engine::FrameInput input;
    input.text.push_back({engine::TextInput::Kind::Insert, word});
    app.engine().frame(1.0f / 60, input);
    ASSERT_TRUE(app.tap("AddWord"));
  }
  ASSERT_TRUE(app.tap("UseOwnWords"));
  app.restart("Words");
  EXPECT_EQ(app.text("own_word_1"), "Zug");
  EXPECT_EQ(app.text("own_word_2"), "Überraschung");
  EXPECT_EQ(app.text("own_word_3"), "駱駝");
  EXPECT_TRUE(app.shown("UseOwnWords_on"));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace vantrel::testing
