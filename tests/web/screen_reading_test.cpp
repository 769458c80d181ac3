// What the page reads of the screen for a screen reader and a keyboard, on the real scenes: names
// that hold what a control shows, in every language; the switch's and the language choice's states;
// the card's face and the reveal while, and only while, they are shown; and what the live region
// tells as a game goes round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "frontends/web/screen_reading.h"
#include "game/Off_word.h"
#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/languages.h"

namespace vantrel::web {
namespace {

using platform::DeviceLanguage;
using testing::App;

const MirroredControl* control(const std::vector<MirroredControl>& controls, const std::string& name) {
  const auto it =
      std::find_if(controls.begin(), controls.end(), [&](const MirroredControl& c) { return c.name == name; });
  return it == controls.end() ? nullptr : &*it;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The game as the page plays it: frames, and after each one the live region as the page shows it.
struct Reader {
  App app;
  Announcer announcer;
  std::vector<std::string> said;  // every text the region took, in order, empty ones too

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      app.frame();
      follow();
    }
  }
  void follow() {
    const std::string before = announcer.text();
    if (announcer.follow(spoken_texts(app.engine())) != before || said.empty()) said.push_back(announcer.text());
  }
  bool tap(const std::string& name) {
    const bool done = app.tap(name);
    follow();
    return done;
  }
  std::vector<MirroredControl> controls() { return pressable_controls(app.engine()); }
  std::string name_of(const std::string& object) {
    const std::vector<MirroredControl> shown = controls();
    const MirroredControl* c = control(shown, object);
    return c ? c->label : "(no control " + object + ")";
  }
  void type(const std::string& text) {
    engine::FrameInput typed;
    typed.text.push_back({engine::TextInput::Kind::Insert, text});
    app.engine().frame(1.0f / 60, typed);
  }
};

// A control that shows a text is named by it, or by a name that starts with it: a player who
// sees "Wiederholen" can say it to a voice control. Every language, every such control.
TEST(ControlNames, HoldWhatTheControlShowsInEveryLanguage) {
  for (const platform::Language& language : platform::kLanguages) {
    SCOPED_TRACE(std::string(language.tag));
    Reader r;
    r.app.device.language_value = language.language;
    r.app.fake_http.probe_error = "offline";
    r.app.launch("Main");
    r.frames(2);
    EXPECT_EQ(r.name_of("Retry"), r.app.text("but_retry"));

    r.app.launch("Play");
    r.frames(2);
    EXPECT_EQ(r.name_of("OnValueChanged"), r.app.text("text_translate_play"));

    r.app.launch("Words");
    r.frames(2);
    EXPECT_EQ(r.name_of("UseOwnWords"), r.app.text("text_use_own_words"));
    EXPECT_EQ(r.name_of("word_entry"), r.app.text("word_entry_hint"));
    r.type("Fahrrad");
    ASSERT_TRUE(r.tap("AddWord"));
    const std::string remove = r.name_of("RemoveWord_1");
    EXPECT_NE(remove.find("Fahrrad"), std::string::npos) << remove;
    EXPECT_EQ(remove.find("{row}"), std::string::npos) << remove;

    r.app.launch("Language");
    r.frames(2);
    EXPECT_EQ(r.name_of(std::string(language.button)), language.own_name);
  }
}

TEST(ControlNames, TheTimerSaysItsTimeAndTheRemoveControlItsWord) {
  Reader r;
  r.app.device.language_value = DeviceLanguage::German;
  r.app.launch("Words");
  r.frames(2);
  for (const char* word : {"Fahrrad", "Straße"}) {
    r.type(word);
    ASSERT_TRUE(r.tap("AddWord"));
  }
  EXPECT_EQ(r.name_of("RemoveWord_1"), "Fahrrad entfernen");
  EXPECT_EQ(r.name_of("RemoveWord_2"), "Straße entfernen");

  r.app.device.language_value = DeviceLanguage::English;
  r.app.launch("Play");
  ASSERT_TRUE(r.tap("NextScene_word"));
  for (int card = 0; card < 5; ++card) {
    r.frames(260);
    ASSERT_TRUE(r.tap("button_flip_card")) << card;
    r.frames(40);
    ASSERT_TRUE(r.tap("button_left_card"));
    r.frames(40);
  }
  r.frames(300);
  ASSERT_TRUE(r.app.shown("Timer"));
  EXPECT_EQ(r.name_of("Timer"), "3:00 (start or pause the discussion timer)");
  ASSERT_TRUE(r.tap("TimerMinus"));
  EXPECT_EQ(r.name_of("Timer"), "2:30 (start or pause the discussion timer)");
}

// The switch says whether it is on, the language screen which language is in use, and each
// language's button is in its own language; the rest carry no such state.
TEST(ControlStates, TheSwitchAndTheTickedLanguage) {
  Reader r;
  r.app.launch("Words");
  r.frames(2);
  ASSERT_NE(control(r.controls(), "UseOwnWords"), nullptr);
  EXPECT_EQ(control(r.controls(), "UseOwnWords")->pressed, 0);
  ASSERT_TRUE(r.tap("UseOwnWords"));
  r.frames(2);
  EXPECT_EQ(control(r.controls(), "UseOwnWords")->pressed, 1);
  EXPECT_EQ(control(r.controls(), "AddWord")->pressed, -1);

  r.app.launch("Language");
  r.frames(2);
  auto current = [&] {
    std::vector<std::string> ticked;
    for (const MirroredControl& c : r.controls()) {
      if (c.current) ticked.push_back(c.name);
    }
    return ticked;
  };
  EXPECT_EQ(current(), std::vector<std::string>{"Lang_device"});
  ASSERT_TRUE(r.tap("Lang_uk"));
  r.frames(2);
  EXPECT_EQ(current(), std::vector<std::string>{"Lang_uk"});
  for (const platform::Language& language : platform::kLanguages) {
    ASSERT_NE(control(r.controls(), std::string(language.button)), nullptr) << language.button;
    EXPECT_EQ(control(r.controls(), std::string(language.button))->language, language.tag);
  }
  EXPECT_EQ(control(r.controls(), "Lang_device")->language, "");
  EXPECT_EQ(control(r.controls(), "NextScene_Home")->language, "");
}

// One whole game of three players by ear: the turn, the face while it is up (the word, or the
// icon and what it means), the request to pass the device, the end of the game, the reveal and
// time up. The word is in nothing the page reads before its face shows, nor once it has turned back.
TEST(ReadingAGame, TheFaceWhileItIsUpAndEveryStepOfTheRound) {
  Reader r;
  r.app.launch("Play");
  r.frames(2);
  ASSERT_TRUE(r.tap("NextScene_word"));
  r.app.frames(1);
  ASSERT_EQ(r.app.scene(), "Word");
  r.frames(2);
  EXPECT_EQ(r.announcer.text(), "Player  1");
  EXPECT_TRUE(contains(shown_texts(r.app.engine()), "Player  1"));
  const game::Off_word* game = r.app.find("Off_word")->find_component<game::Off_word>();
  const std::string word((*game->words)[static_cast<std::size_t>(game->Random_Number)]);
  ASSERT_FALSE(word.empty());
  int vantrels = 0;
  auto reads = [&](const std::string& text) {
    const std::vector<std::string> texts = shown_texts(r.app.engine());
    return contains(texts, text) || r.announcer.text().find(text) != std::string::npos;
  };
  for (int card = 1; card <= 5; ++card) {
    SCOPED_TRACE("card " + std::to_string(card));
    r.frames(260);
    ASSERT_TRUE(r.tap("button_flip_card"));
    r.frames(8);  // a third of the turn: the back still shows
    EXPECT_FALSE(r.app.shown("card_face"));
    EXPECT_FALSE(reads(word));
    r.frames(30);
    ASSERT_TRUE(r.app.shown("card_face"));
    const std::vector<std::string> texts = shown_texts(r.app.engine());
    if (r.app.shown("vantrel_icon")) {
      ++vantrels;
      const std::string meaning = r.app.text("vantrel_caption");
      EXPECT_EQ(r.announcer.text(), "The Vantrel's icon\n" + r.app.text("vantrel_title") + "\n" + meaning);
      EXPECT_TRUE(contains(texts, meaning));
      EXPECT_FALSE(contains(texts, "your word"));
    } else {
      EXPECT_EQ(r.app.text("texto_palabra"), word);
      EXPECT_EQ(r.announcer.text(), "your word\n" + word + "\n" + r.app.text("word_hint"));
      const auto caption = std::find(texts.begin(), texts.end(), "your word");
      ASSERT_NE(caption, texts.end());
      ASSERT_NE(caption + 1, texts.end());
      EXPECT_EQ(*(caption + 1), word) << "the caption is read before the word";
    }
    ASSERT_TRUE(r.tap("button_left_card"));
    r.frames(40);  // the card has turned back
    EXPECT_FALSE(r.app.shown("card_face"));
    EXPECT_FALSE(reads(word));
    EXPECT_FALSE(reads("The Vantrel's icon"));
    if (card < 5) {
      EXPECT_EQ(r.announcer.text(), r.app.text("pass_device_text"));
    }
  }
  EXPECT_EQ(vantrels, 1);
  r.frames(200);
  ASSERT_TRUE(r.app.shown("replay"));
  EXPECT_EQ(r.announcer.text(), r.app.text("text_translate_word")) << "the turn of the last player is over";

  ASSERT_TRUE(r.tap("Reveal"));
  r.frames(30);
  EXPECT_EQ(r.announcer.text(), r.app.text("reveal_question"));
  ASSERT_TRUE(r.tap("RevealConfirm"));
  r.frames(30);
  const std::string reveal = r.app.text("reveal_player") + "\nThe word was\n" + word;
  EXPECT_EQ(r.announcer.text(), reveal);
  EXPECT_TRUE(contains(shown_texts(r.app.engine()), word));

  ASSERT_TRUE(r.tap("Timer"));
  r.frames(60);
  EXPECT_EQ(r.announcer.text(), reveal) << "the clock's seconds are not told";
  for (int i = 0; i < 181; ++i) r.app.frame(1.0f);
  r.follow();
  EXPECT_EQ(r.announcer.text(), "Time's up!");

  // In order, each once: the turns, the faces and the requests between them.
  std::vector<std::string> said;
  for (const std::string& s : r.said) {
    if (!s.empty() && (said.empty() || said.back() != s)) said.push_back(s);
  }
  ASSERT_GE(said.size(), 14u);
  EXPECT_EQ(said[0], "Player  1");
  EXPECT_EQ(said[2], r.app.text("pass_device_text"));
  EXPECT_EQ(said[3], "Player  2");
}

// A refused word is told, and the note while the version check waits, until it has answered.
TEST(ReadingMessages, ARefusalAndTheCheckThatWaits) {
  Reader r;
  r.app.device.language_value = DeviceLanguage::Spanish;
  r.app.launch("Words");
  r.frames(2);
  ASSERT_TRUE(r.tap("AddWord"));
  r.frames(1);
  EXPECT_EQ(r.announcer.text(), r.app.text("words_message"));
  EXPECT_FALSE(r.announcer.text().empty());

  r.app.fake_http.hold_downloads = true;
  r.app.launch("Main");
  r.follow();
  EXPECT_EQ(r.announcer.text(), "Buscando actualizaciones…");
  EXPECT_TRUE(contains(shown_texts(r.app.engine()), "Buscando actualizaciones…"));
  r.app.fake_http.end_download(0, {true, "1.1", {}});
  r.frames(2);
  EXPECT_EQ(r.announcer.text(), "");
  EXPECT_FALSE(contains(shown_texts(r.app.engine()), "Buscando actualizaciones…"));
}

// The region holds what appeared or changed last, and lets it go with what showed it.
TEST(AnnouncerRule, TheLatestNewsUntilItsSourceGoes) {
  struct Step {
    std::vector<Spoken> screen;
    std::string says;
  };
  const std::vector<Step> steps = {
      {{}, ""},
      {{{"turn", "Player 1"}}, "Player 1"},
      {{{"turn", "Player 1"}, {"face", "your word\nlamp"}}, "your word\nlamp"},
      {{{"turn", "Player 1"}, {"face", "your word\nlamp"}}, "your word\nlamp"},
      {{{"turn", "Player 1"}}, ""},  // the face turned back: its word goes with it
      {{{"turn", "Player 1"}, {"pass", "Pass it on"}}, "Pass it on"},
      {{{"turn", "Player 2"}, {"pass", "Pass it on"}}, "Player 2"},
      {{{"turn", "Player 2"}}, "Player 2"},  // what went is not what the region holds
      {{{"turn", "Player 2"}, {"a", "one"}, {"b", "two"}}, "two"},  // together: the later one
      {{{"turn", "Player 3"}, {"a", "one"}, {"b", "two"}}, "Player 3"},
      {{}, ""},
  };
  Announcer announcer;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(announcer.follow(steps[i].screen), steps[i].says) << "step " << i;
  }
}

}  // namespace
}  // namespace vantrel::web
