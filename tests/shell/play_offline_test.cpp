// Playing without a connection: the no-connection overlay's second answer hides it for the rest
// of the run of the program, while the version check keeps its rules; a new process starts
// without the choice.

#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "shell/Check_Version.h"

namespace vantrel::testing {
namespace {

bool overlay_shown(App& app) { return app.shown("message_internet") || app.shown("black_image_internet"); }

class PlayOffline : public ::testing::Test {
 protected:
  void go_offline() {
    app.fake_http.probe_error = "no route to host";
    app.fake_http.download = {false, {}, "no route to host"};
  }
  App app;
};

TEST_F(PlayOffline, TheOverlayOffersItBesideRetryAndRetryStillFails) {
  go_offline();
  app.launch("Main");
  app.frame();
  ASSERT_TRUE(overlay_shown(app));
  EXPECT_TRUE(app.shown("Retry"));
  EXPECT_TRUE(app.shown("PlayOffline"));
  EXPECT_EQ(app.text("PlayOffline_text"), "Play without a connection");
  ASSERT_TRUE(app.tap("Retry"));
  app.frame();
  EXPECT_TRUE(overlay_shown(app)) << "still offline";
}

TEST_F(PlayOffline, ThePartyPlaysAndTheOverlayNeverComesBackInThatRun) {
  go_offline();
  app.launch("Main");
  app.frame();
  ASSERT_TRUE(overlay_shown(app));
  ASSERT_TRUE(app.tap("PlayOffline"));
  EXPECT_FALSE(overlay_shown(app));
  EXPECT_EQ(app.audio.plays("next_audio"), 1);
  EXPECT_EQ(app.log.count("playing without a connection"), 1);

  // A whole round of screens and back: each start of "Main" still probes and checks the version,
  // and the failures show nothing.
  const std::size_t probes = app.fake_http.probes.size(), downloads = app.fake_http.downloads.size();
  ASSERT_TRUE(app.tap("NextScene_Play"));
  ASSERT_EQ(app.scene(), "Play");
  ASSERT_TRUE(app.tap("NextScene_word"));
  ASSERT_EQ(app.scene(), "Word");
  app.frames(120);
  ASSERT_TRUE(app.tap("button_flip_card"));
  app.frames(60);
  EXPECT_TRUE(app.shown("card_face"));
  app.back();
  app.back();
  ASSERT_EQ(app.scene(), "Main");
  for (int i = 0; i < 5; ++i) {
    app.frames(30);
    EXPECT_FALSE(overlay_shown(app)) << "frame " << i * 30;
  }
  EXPECT_EQ(app.fake_http.probes.size(), probes + 1);
  EXPECT_EQ(app.fake_http.downloads.size(), downloads + 1);
  ASSERT_TRUE(app.tap("NextScene_Play"));
  EXPECT_EQ(app.scene(), "Play") << "nothing lies over the home screen";

  // A new run of the program starts without the choice.
  app.restart();
  app.frame();
  EXPECT_TRUE(overlay_shown(app));
}

// The connection drops in the middle of a party, after the choice: a probe that was still on its
// way and fails later shows nothing either.
TEST_F(PlayOffline, AProbeThatFailsAfterTheChoiceShowsNothing) {
  app.fake_http.hold_probes = true;
  app.fake_http.download = {false, {}, "offline"};
  app.launch("Main");
  app.fake_http.complete(0, "offline");
  app.frame();
  ASSERT_TRUE(overlay_shown(app));
  ASSERT_TRUE(app.tap("Retry"));  // probe 1, still on its way
  ASSERT_TRUE(app.tap("PlayOffline"));
  app.fake_http.complete(1, "offline");
  app.frames(3);
  EXPECT_FALSE(overlay_shown(app));
}

// The choice is about the overlay only: once the version file can be read again, another
// published version still leads to the update screen.
TEST_F(PlayOffline, TheVersionCheckKeepsItsRules) {
  go_offline();
  app.launch("Main");
  app.frame();
  ASSERT_TRUE(app.tap("PlayOffline"));
  app.fake_http.probe_error.clear();
  app.fake_http.download = {true, "1.2\n", {}};
  ASSERT_TRUE(app.tap("NextScene_Play"));
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_EQ(app.scene(), "Update_App");
  EXPECT_EQ(app.log.count("DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA"), 1);
}

// The overlay takes every press but those of its two answers, and its answers follow the rules
// of a finger: not in the first moment after it appears.
TEST_F(PlayOffline, APointerReachesOnlyTheTwoAnswers) {
  go_offline();
  app.launch("Main");
  app.frames(30);
  ASSERT_TRUE(overlay_shown(app));
  const engine::Rect play = app.find("NextScene_Play")->screen_rect();
  app.touch(play.center_x(), play.center_y());
  app.frame();
  EXPECT_EQ(app.scene(), "Main");
  EXPECT_TRUE(overlay_shown(app));
  const engine::Rect offline = app.find("PlayOffline")->screen_rect();
  app.touch(offline.center_x(), offline.center_y());
  app.frame();
  EXPECT_FALSE(overlay_shown(app));
  EXPECT_EQ(shell::Check_Version::play_offline, 1);
}

TEST_F(PlayOffline, TheAnswerSpeaksEveryLanguage) {
  go_offline();
  struct Case {
    DeviceLanguage language;
    const char* text;
  };
  for (const Case& c : {Case{DeviceLanguage::German, "Ohne Verbindung spielen"},
                        Case{DeviceLanguage::Russian, "Играть без подключения"},
                        Case{DeviceLanguage::Chinese, "離線遊玩"}, Case{DeviceLanguage::ChineseSimplified, "离线游玩"},
                        Case{DeviceLanguage::Other, "Play without a connection"}}) {
    app.device.language_value = c.language;
    app.launch("Main");
    EXPECT_EQ(app.text("PlayOffline_text"), c.text);
  }
}

}  // namespace
}  // namespace vantrel::testing
