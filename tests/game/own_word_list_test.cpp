// Own words: the rule a new word must pass, the stored list and its damage, the screen with its
// pages and messages, the deal from the own words, and the list kept across restarts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app_fixture.h"
#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/own_word_list.h"
#include "no_bullseye_coverage.h"

namespace vantrel::testing {
namespace {

using game::WordRefusal;
using namespace std::string_literals;

TEST(OwnWordRule, TrimmingTakesEverySpaceAroundTheWordAndNothingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"  apple ", "apple"},
      {"\xC2\xA0"
       "apple\xE3\x80\x80",
       "apple"},  // a no-break space, an ideographic space
      {"ice cream", "ice cream"},
      {"   ", ""},
      {"\tapple", "\tapple"},  // a tab is no space: the check refuses it
  };
  for (const auto& [raw, trimmed] : cases) EXPECT_EQ(game::trim_word(raw), trimmed) << raw;
}

// A list made by adding its words one by one, as the screen does.
game::OwnWordSet set_of(const std::vector<std::string>& words, platform::CaseRules rules = platform::CaseRules::Usual) {
  static const frontends::IcuCaseFolding folding;
  game::OwnWordSet set(folding, rules);
  for (const std::string& word : words) EXPECT_EQ(set.add(word), WordRefusal::None) << word;
  return set;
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
  for (const Case& c : cases) {
    game::OwnWordSet set = set_of(list);
    EXPECT_EQ(set.add(c.word), c.expected) << c.word;
    EXPECT_EQ(set.words().size(), list.size() + (c.expected == WordRefusal::None ? 1 : 0)) << c.word;
  }
}

// The golden pairs of words that the page compares alike (tests/golden/word_comparison_cases.tsv):
// whether the second may join a list holding the first, by the usual rules or by Turkish ones.
TEST(OwnWordRule, WordsAreTheSameWhenTheyDifferOnlyInCaseOrInTheFormOfACharacter) {
  std::ifstream file(VANTREL_WORD_COMPARISON_CASES);
  ASSERT_TRUE(file) << VANTREL_WORD_COMPARISON_CASES;
  int cases = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
      const std::size_t tab = line.find('\t', at);
      fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    ASSERT_GE(fields.size(), 4u) << line;
    const auto rules = fields[0] == "turkish" ? platform::CaseRules::Turkic : platform::CaseRules::Usual;
    game::OwnWordSet set = set_of({fields[1]}, rules);
    EXPECT_EQ(set.add(fields[2]), fields[3] == "1" ? WordRefusal::Duplicate : WordRefusal::None) << line;
    ++cases;
  }
  EXPECT_GT(cases, 20);
}

TEST(OwnWordRule, ARemovedWordMayBeAddedAgainAndItsTwinByTheOtherRulesStays) {
  // A list made in English holds "IRMAK" and "ırmak"; in Turkish both fold to "ırmak".
  frontends::IcuCaseFolding folding;
  engine::MemorySettings settings;
  RecordingLog log;
  ASSERT_TRUE(game::store_own_words(settings, {"IRMAK", "\xC4\xB1rmak", "su"}));
  game::OwnWordSet set(*game::read_own_words(settings, log, folding), folding, platform::CaseRules::Turkic);
  ASSERT_EQ(set.words().size(), 3u);
  set.remove(0);
  EXPECT_EQ(set.add("Irmak"), WordRefusal::Duplicate);  // "ırmak" is still there
  set.remove(0);
  EXPECT_EQ(set.add("Irmak"), WordRefusal::None);
  set.remove(0);  // "su"
  EXPECT_EQ(set.add("SU"), WordRefusal::None);
  EXPECT_EQ(set.words(), (std::vector<std::string>{"Irmak", "SU"}));
}

// Counts the forms it makes, for the cost of a check.
class CountingFolding final : public platform::CaseFolding {
 public:
  std::string comparison_form(std::string_view word, platform::CaseRules rules) const override {
    ++forms;
    return icu.comparison_form(word, rules);
  }
  mutable int forms = 0;
  frontends::IcuCaseFolding icu;
};

std::vector<std::string> numbered_words(int count) {
  std::vector<std::string> words;
  for (int i = 1; i <= count; ++i) words.push_back("Wort" + std::to_string(i));
  return words;
}

TEST(OwnWordStore, AStoredListIsCheckedOnceForEachTextInLinearTime) {
  game::forget_checked_own_words();
  CountingFolding folding;
  engine::MemorySettings settings;
  RecordingLog log;
  ASSERT_TRUE(game::store_own_words(settings, numbered_words(500)));
  EXPECT_EQ(game::load_own_words(settings, log, folding).size(), 500u);
  EXPECT_EQ(folding.forms, 1000);  // one form of each word by each of the two rules
  for (int deal = 0; deal < 20; ++deal) game::load_own_words(settings, log, folding);
  EXPECT_EQ(folding.forms, 1000);  // the same text: nothing checked again

  ASSERT_TRUE(game::store_own_words(settings, numbered_words(499)));
  EXPECT_EQ(game::load_own_words(settings, log, folding).size(), 499u);
  EXPECT_EQ(folding.forms, 1998);
  game::forget_checked_own_words();  // a new process
  game::load_own_words(settings, log, folding);
  EXPECT_EQ(folding.forms, 2996);
  EXPECT_TRUE(log.lines.empty());
}

TEST(OwnWordStore, ADamagedListReadsAsEmptyWithOneLogLine) {
  frontends::IcuCaseFolding folding;
  std::string five_hundred_and_one;
  for (const std::string& word : numbered_words(501)) five_hundred_and_one += word + "\n";
  five_hundred_and_one.pop_back();
  for (const std::string& stored : {"a\n\nb"s, "a\nA"s, "Ёж\nёж"s, "Ｆｉｓｈ\nﬁsh"s, " a"s, std::string(41, 'x'),
                                    "a\tb"s, "\xFF"s, five_hundred_and_one, "a\n"s}) {
    engine::MemorySettings settings;
    RecordingLog log;
    settings.set_text(platform::kOwnWordsKey, stored);
    EXPECT_TRUE(game::load_own_words(settings, log, folding).empty()) << stored;
    EXPECT_EQ(log.count_prefix("own_words: the stored list is damaged"), 1) << stored;
  }
  // Whole: 500 words; and words that are one word by one language's case rules but two by the
  // other's, since the list may have been made in the other language.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"one", "zwei", "三"},
                                                numbered_words(500),
                                                {"IRMAK", "irmak"},
                                                {"İSTANBUL", "istanbul"},
                                                {"ISPARTA", "ısparta", "İSPARTA", "isparta"}}) {
    engine::MemorySettings settings;
    RecordingLog log;
    ASSERT_TRUE(game::store_own_words(settings, words));
    EXPECT_EQ(game::load_own_words(settings, log, folding), words) << words.front();
    EXPECT_TRUE(log.lines.empty()) << words.front();
  }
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
  std::vector<std::string> stored() { return game::load_own_words(app.settings(), app.log, app.folding); }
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

TEST_F(WordsScreenTest, AWordTheDeviceCannotShowIsRefusedAndTheOtherRulesComeFirst) {
  const NoBullseye coverage;
  app.coverage = &coverage;
  SetUp();
  add("Apfel");
  const std::pair<std::string, std::string> refused[] = {
      {"ʘ", "This word has characters the game cannot show."},
      {"Apfelʘ", "This word has characters the game cannot show."},
      {std::string(41, 'z') + "ʘ", "That word is too long: 40 characters at most."},
      {"bad\x07ʘ", "That word contains characters that cannot be used."},
      {"APFEL", "That word is already in your list."},
  };
  for (const auto& [word, message] : refused) {
    add(word);
    EXPECT_EQ(app.text("words_message"), message) << word;
    EXPECT_EQ(stored(), (std::vector<std::string>{"Apfel"})) << word;
  }
  add("Birne");
  EXPECT_EQ(app.text("words_message"), "");
  EXPECT_EQ(stored(), (std::vector<std::string>{"Apfel", "Birne"}));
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

TEST_F(WordsScreenTest, FiveHundredWordsFitAndTheNextOneIsRefused) {
  for (int i = 1; i <= 500; ++i) {
    add("Wort" + std::to_string(i));
    ASSERT_EQ(app.text("words_message"), "") << "word " << i;
  }
  EXPECT_EQ(app.text("own_word_500"), "Wort500");
  EXPECT_EQ(app.text("words_page"), "84 / 84");  // six words a page
  add("Wort501");
  EXPECT_EQ(app.text("words_message"), "Your list is full: 500 words at most.");
  add("WORT7");  // in a full list, a word already there says so
  EXPECT_EQ(app.text("words_message"), "That word is already in your list.");
  EXPECT_EQ(app.text("words_page"), "84 / 84");
  const std::vector<std::string> kept = stored();
  ASSERT_EQ(kept.size(), 500u);
  EXPECT_EQ(kept.back(), "Wort500");

  // Removing one makes room for one.
  ASSERT_TRUE(app.tap("RemoveWord_500"));
  add("Wort501");
  EXPECT_EQ(app.text("words_message"), "");
  EXPECT_EQ(stored().back(), "Wort501");
  app.restart("Words");  // read back whole
  EXPECT_EQ(app.text("words_page"), "1 / 84");
  EXPECT_EQ(app.log.count_prefix("own_words: "), 0);
}

TEST_F(WordsScreenTest, InTurkishTheDottedAndTheDotlessIAreTwoLetters) {
  app.device.language_value = DeviceLanguage::Turkish;
  app.launch("Words");
  add("istanbul");
  add("İSTANBUL");
  EXPECT_EQ(app.text("words_message"), "Bu kelime listenizde zaten var.");
  add("ırmak");
  add("IRMAK");
  EXPECT_EQ(app.text("words_message"), "Bu kelime listenizde zaten var.");
  add("ISPARTA");
  add("isparta");  // not the capital's small letter in Turkish: another word
  EXPECT_EQ(app.text("words_message"), "");
  EXPECT_EQ(stored(), (std::vector<std::string>{"istanbul", "ırmak", "ISPARTA", "isparta"}));

  // In English the two are one word, but the list made in Turkish reads whole.
  app.device.language_value = DeviceLanguage::English;
  app.launch("Words");
  EXPECT_EQ(app.text("own_word_4"), "isparta");
  add("Isparta");
  EXPECT_EQ(app.text("words_message"), "That word is already in your list.");
  add("İstanbul");  // İ is no capital of i in English
  EXPECT_EQ(app.text("words_message"), "");
  EXPECT_EQ(app.log.count_prefix("own_words: "), 0);
}

TEST_F(WordsScreenTest, TheChosenLanguageSetsTheCaseRules) {
  app.settings().set_int("language_choice", 8);  // Turkish, chosen in the game on an English device
  app.launch("Words");
  add("istanbul");
  add("İSTANBUL");
  EXPECT_EQ(app.text("words_message"), "Bu kelime listenizde zaten var.");
  EXPECT_EQ(stored(), (std::vector<std::string>{"istanbul"}));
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
