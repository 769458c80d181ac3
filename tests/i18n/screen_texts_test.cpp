// The seven screen-text components on their real scenes: every label in every language, the
// scene's own text for a language outside the table, and the music stop of the update screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "app_fixture.h"
#include "expected_texts.h"
#include "i18n/screen_texts.h"
#include "platform/device_language.h"
#include "platform/setting_keys.h"

namespace vantrel::testing {
namespace {

struct LanguageCase {
  std::string_view tag;
  int row;  // the row of the text tables; -1 for a language outside them
};

constexpr LanguageCase kLanguages[] = {
    {"en", 0},
    {"es", 1},
    {"de", 2},
    {"it", 3},
    {"fr", 4},
    {"ru", 5},
    {"ro", 6},
    {"tr", 7},
    {"uk", 8},
    {"pt", 9},
    {"zh", 10},
    {"ca", 11},
    // Chinese as devices report it: the Simplified script and the regions that write it read the
    // Simplified texts, the Traditional ones the Chinese texts.
    {"zh-Hans", 12},
    {"zh-Hant", 10},
    {"zh-CN", 12},
    {"zh-TW", 10},
    {"zh-HK", 10},
    {"zh-SG", 12},
    {"pl", -1},
    {"ja", -1},
    {"und", -1},
};

constexpr std::string_view kScenes[] = {"Main", "Play", "Word", "Information", "Update_App"};

// Wraps the builders of the five scenes so that each load also records the texts the scene
// gives its labels, before any component has run.
class CapturingApp : public App {
 public:
  std::map<std::string, std::string> scene_texts;  // "scene/label" -> text as built

  CapturingApp() {
    add_scene("Main", [this](engine::Engine& e) { built(e, [&] { scenes::build_main(e, config); }); });
    add_scene("Play", [this](engine::Engine& e) { built(e, [&] { scenes::build_play(e); }); });
    add_scene("Word", [this](engine::Engine& e) { built(e, [&] { scenes::build_word(e); }); });
    add_scene("Information", [this](engine::Engine& e) { built(e, [&] { scenes::build_information(e); }); });
    add_scene("Update_App", [this](engine::Engine& e) { built(e, [&] { scenes::build_update(e, config); }); });
  }

 private:
  template <typename Build>
  void built(engine::Engine& e, Build build) {
    build();
    e.for_each_object([&](engine::GameObject& o) {
      if (o.label_widget()) scene_texts[e.current_name() + "/" + o.name()] = o.label_widget()->text();
    });
  }
};

// One engine goes through every language in turn, loading each scene anew, so each load also
// shows that a language changed since the previous load of that scene is taken up.
TEST(ScreenTexts, EveryLabelInEveryLanguageAndSceneTextsOutsideTheTable) {
  CapturingApp app;
  app.launch("Information");
  for (const LanguageCase& language : kLanguages) {
    app.device.language_value = platform::language_from_tag(language.tag);
    for (const std::string_view scene : kScenes) {
      app.engine().load(scene);
      app.frame();
      ASSERT_EQ(app.scene(), scene);
      for (const ExpectedLabel& label : kExpectedLabels) {
        if (label.scene != scene) continue;
        const std::string key = std::string(scene) + "/" + std::string(label.label);
        ASSERT_TRUE(app.scene_texts.count(key)) << "the scene has no label " << key;
        const std::string expected =
            language.row >= 0 ? std::string(label.texts[static_cast<std::size_t>(language.row)]) : app.scene_texts[key];
        EXPECT_EQ(app.text(label.label), expected)
            << label.component << " on \"" << scene << "\", label " << label.label << ", language " << language.tag;
      }
    }
  }
}

// The scenes give every label its whole English text, so that a device in another language reads
// complete screens rather than fragments.
TEST(ScreenTexts, OutsideTheTableTheScreensReadInEnglish) {
  App app;
  app.device.language_value = DeviceLanguage::Other;
  app.launch("Information");
  for (const std::string_view scene : kScenes) {
    app.engine().load(scene);
    app.frame();
    for (const ExpectedLabel& label : kExpectedLabels) {
      if (label.scene != scene) continue;
      EXPECT_EQ(app.text(label.label), label.texts[0]) << scene << "/" << label.label;
    }
  }
}

// Since the real scenes give their labels the English texts, a component that falls back to
// English would go unnoticed there. Here every label starts with a text of no language.
void build_marked_labels(engine::Engine& e) {
  auto marked = [&e](const std::string& name) {
    engine::GameObject& o = e.create(name, engine::Rect{});
    return &o.add_label("scene text of " + name);
  };
  auto& main = e.create("TranslateMain", {}).add<i18n::TranslateMain>();
  main.text_translate_main = marked("text_translate_main");
  main.text_above = marked("text_above");
  e.create("TranslatePlay", {}).add<i18n::TranslatePlay>().text_translate_play = marked("text_translate_play");
  e.create("TranslateWord", {}).add<i18n::TranslateWord>().text_translate_word = marked("text_translate_word");
  e.create("TranslateBackText", {}).add<i18n::TranslateBackText>().text_back = marked("text_back");
  auto& internet = e.create("TranslateInternet", {}).add<i18n::TranslateInternet>();
  internet.text_translate_internet = marked("text_translate_internet");
  internet.but_retry = marked("but_retry");
  auto& update = e.create("TranslateUpdate", {}).add<i18n::TranslateUpdate>();
  update.text_translate_update = marked("text_translate_update");
  update.player_name = marked("player_name");
  auto& explain = e.create("Translate_explain_", {}).add<i18n::Translate_explain_>();
  explain.text_translate_explain = marked("text_translate_explain");
  explain.text_translate_explain2 = marked("text_translate_explain2");
}

TEST(ScreenTexts, MarkedLabelsShowTheirRowsOrKeepTheirSceneTexts) {
  App app;
  app.add_scene("Marked", build_marked_labels);
  for (const LanguageCase& language : kLanguages) {
    app.device.language_value = platform::language_from_tag(language.tag);
    app.launch("Marked");
    for (const ExpectedLabel& label : kExpectedLabels) {
      const std::string expected = language.row >= 0 ? std::string(label.texts[static_cast<std::size_t>(language.row)])
                                                     : "scene text of " + std::string(label.label);
      EXPECT_EQ(app.text(label.label), expected) << label.component << ", language " << language.tag;
    }
  }
  EXPECT_TRUE(app.log.lines.empty()) << "an unsupported language is no failure and logs nothing";
}

TEST(ScreenTexts, SelectionAsksTwelveTimesAndAppliesEveryRowThatMatches) {
  App app;
  app.launch("Information");
  // The device answers English to the first question and Catalan afterwards: the English row and
  // then the Catalan row are written, since no test is skipped after a match.
  app.device.language_queries = 0;
  app.device.answer = [](int query) { return query == 0 ? DeviceLanguage::English : DeviceLanguage::Catalan; };
  app.engine().load("Play");
  app.frame();
  EXPECT_EQ(app.text("text_translate_play"), "Nombre de jugadors");
  // Once per row by each of the two components that translate the screen: TranslatePlay and
  // the captions' TranslateCaptions.
  EXPECT_EQ(app.device.language_queries, 2 * 13);
  EXPECT_EQ(app.text("OpenWords_caption"), "Les meves paraules");
}

struct UpdateCase {
  std::string_view tag;
  std::string_view headline;  // expected on the update screen
};

TEST(ScreenTexts, UpdateScreenStopsTheMusicWithoutTouchingTheSetting) {
  for (const UpdateCase c : {UpdateCase{"en", "UPDATE TO PLAY!"}, UpdateCase{"pl", ""}, UpdateCase{"zh-Hant", ""}}) {
    SCOPED_TRACE(c.tag);
    App app;
    app.device.language_value = platform::language_from_tag(c.tag);
    app.launch("Main");
    ASSERT_TRUE(app.music_playing());
    const int stops = app.audio.stops("Musica");
    app.engine().load("Update_App");
    app.frame();
    ASSERT_EQ(app.scene(), "Update_App");
    EXPECT_FALSE(app.music_playing());
    EXPECT_EQ(app.audio.stops("Musica"), stops + 1);
    EXPECT_EQ(app.stored_values().count(std::string(platform::kAudioSourceAppKey)), 0u)
        << "the music setting was written";
    if (!c.headline.empty()) {
      EXPECT_EQ(app.text("text_translate_update"), c.headline);
    }
    // It stays stopped on the update screen.
    app.frames(120);
    EXPECT_FALSE(app.music_playing());
  }
}

TEST(ScreenTexts, UpdateScreenWithoutMusicStillWritesItsTexts) {
  App app;
  app.device.language_value = DeviceLanguage::Catalan;
  app.launch("Update_App");
  EXPECT_EQ(app.music(), nullptr);
  EXPECT_TRUE(app.audio.events.empty());
  EXPECT_EQ(app.text("text_translate_update"), "ACTUALITZA PER JUGAR!");
  EXPECT_EQ(app.text("player_name"), "Jugador ?");
  EXPECT_EQ(app.log.error_count(), 0);
}

TEST(ScreenTexts, HiddenLabelsAreFilledBeforeTheyShow) {
  App app;
  app.device.language_value = DeviceLanguage::Russian;
  app.fake_http.probe_error = "offline";
  app.launch("Main");
  // The overlay is hidden at start; its texts are in place all the same.
  EXPECT_FALSE(app.shown("message_internet"));
  EXPECT_EQ(app.text("but_retry"), "ПОВТОРИТЬ");
  app.frame();
  EXPECT_TRUE(app.shown("message_internet"));
  EXPECT_EQ(app.text("text_translate_internet"),
            "Пожалуйста, попробуйте еще раз после нахождения области с лучшим соединением.");
}

}  // namespace
}  // namespace vantrel::testing
