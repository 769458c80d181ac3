// The version download on a client that cannot block (a web page): the check waits for it as a
// blocking step would, the scene's later steps with it, while frames go on drawing the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app_fixture.h"
#include "engine/draw_list.h"

namespace vantrel::testing {
namespace {

class HeldDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    app.fake_http.hold_downloads = true;
    app.fake_http.probe_error = "offline";
    app.device.language_value = DeviceLanguage::German;
  }
  App app;
};

TEST_F(HeldDownload, TheSceneWaitsWhileFramesGoOnDrawing) {
  app.launch("Main");
  ASSERT_TRUE(app.engine().holding());
  ASSERT_EQ(app.fake_http.downloads.size(), 1u);
  const std::string retry_text = app.text("but_retry");
  // The screen is there from the first frame; the start-up steps after the check's wait have not run.
  EXPECT_FALSE(app.engine().draw_list().empty());
  app.frames(30);
  EXPECT_EQ(app.text("but_retry"), retry_text);
  // A press is dropped, as a blocked program never saw it, and the failed probe waits too.
  ASSERT_TRUE(app.tap("NextScene_Play"));
  app.frames(3);
  EXPECT_EQ(app.scene(), "Main");
  EXPECT_FALSE(app.shown("message_internet"));
  EXPECT_EQ(app.log.count("MISMA VERSION"), 0);

  app.fake_http.end_download(0, {true, "1.10\n", {}});
  app.frame();
  EXPECT_FALSE(app.engine().holding());
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
  EXPECT_NE(app.text("but_retry"), retry_text) << "the held start-up step ran once the download ended";
  EXPECT_FALSE(app.shown("message_internet")) << "the probe's result comes after the check";
  app.frame();
  EXPECT_TRUE(app.shown("message_internet"));
  EXPECT_EQ(app.scene(), "Main") << "the dropped press stays dropped";
}

TEST_F(HeldDownload, ADifferentVersionLoadsTheUpdateScreenOnceItHasCome) {
  app.launch("Main");
  app.frames(5);
  EXPECT_EQ(app.scene(), "Main");
  app.fake_http.end_download(0, {true, "2.0", {}});
  app.frame();
  EXPECT_EQ(app.scene(), "Update_App");
  EXPECT_EQ(app.log.count("DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA"), 1);
  app.frames(3);
  EXPECT_EQ(app.scene(), "Update_App");
  EXPECT_TRUE(app.log.errors().empty());
}

TEST_F(HeldDownload, RetryWaitsAgainAndLeavesTheOverlayUntilTheCheckHasRun) {
  app.launch("Main");
  app.fake_http.end_download(0, {false, {}, "cannot download: no answer"});
  app.frames(2);
  ASSERT_TRUE(app.shown("message_internet"));
  EXPECT_EQ(app.log.count_prefix("version check failed: cannot download"), 1);

  app.fake_http.probe_error.clear();
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_EQ(app.audio.plays("next_audio"), 1);
  EXPECT_TRUE(app.engine().holding());
  app.frames(10);
  EXPECT_TRUE(app.shown("message_internet"));
  ASSERT_EQ(app.fake_http.downloads.size(), 2u);
  app.fake_http.end_download(1, {true, "1.1", {}});
  app.frame();
  EXPECT_FALSE(app.shown("message_internet"));
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
}

// A scene that ends while its check waits takes the wait with it: the scene changes only once
// the wait is over, so this is the application closing (a restart) while the download runs.
TEST_F(HeldDownload, ARestartDuringTheWaitLeavesNothingBehind) {
  app.launch("Main");
  app.restart("Main");
  ASSERT_TRUE(app.engine().holding());
  ASSERT_EQ(app.fake_http.downloads.size(), 2u);
  app.fake_http.end_download(0, {true, "2.0", {}});  // the first launch's download, long gone
  app.frames(2);
  EXPECT_TRUE(app.engine().holding());
  EXPECT_EQ(app.scene(), "Main");
  app.fake_http.end_download(1, {true, "1.1", {}});
  app.frame();
  EXPECT_FALSE(app.engine().holding());
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
}

bool draws_text(const engine::DrawList& list, const std::string& text) {
  return std::any_of(list.begin(), list.end(),
                     [&](const engine::DrawCommand& c) { return c.kind == engine::DrawKind::Text && c.text == text; });
}

// While the check waits, the home screen says so in the player's language, above the overlay too
// (a retry waits again); once the download has ended, the note is gone.
TEST_F(HeldDownload, TheHomeScreenSaysThatItChecksForAsLongAsItWaits) {
  app.launch("Main");
  ASSERT_TRUE(app.engine().holding());
  EXPECT_TRUE(app.shown("checking_version"));
  EXPECT_EQ(app.text("checking_version"), "Suche nach Updates…");
  EXPECT_TRUE(draws_text(app.engine().draw_list(), "Suche nach Updates…")) << "the first screen shows it";
  app.frames(30);
  EXPECT_TRUE(app.shown("checking_version"));
  app.fake_http.end_download(0, {false, {}, "cannot download: no answer"});
  app.frame();
  EXPECT_FALSE(app.shown("checking_version"));
  EXPECT_FALSE(draws_text(app.engine().draw_list(), "Suche nach Updates…"));
  app.frame();
  ASSERT_TRUE(app.shown("message_internet"));

  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_TRUE(app.shown("checking_version"));
  // Drawn after the overlay, so that the overlay does not cover it.
  const engine::DrawList& list = app.engine().draw_list();
  const auto note =
      std::find_if(list.begin(), list.end(), [](const auto& c) { return c.text == "Suche nach Updates…"; });
  const auto message = std::find_if(list.begin(), list.end(),
                                    [&](const auto& c) { return c.text == app.text("text_translate_internet"); });
  ASSERT_NE(note, list.end());
  ASSERT_NE(message, list.end());
  EXPECT_GT(note - list.begin(), message - list.begin());
  app.fake_http.end_download(1, {true, "1.1", {}});
  app.frame();
  EXPECT_FALSE(app.shown("checking_version"));
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
}

// A client that blocks (the window's) lets its window draw the screen while it waits: the home
// screen as its start-up has built it so far, with the note and no veil over it, and the next frame
// draws as usual. A client that never calls back leaves nothing of this (the driver).
TEST(BlockingDownload, TheWindowDrawsTheScreenThatWaitsWithItsNote) {
  App app;
  app.device.language_value = DeviceLanguage::French;
  engine::DrawList drawn;
  int draws = 0;
  bool veiled = true;
  app.fake_http.while_blocking = [&] {
    for (int i = 0; i < 3; ++i) draws += app.engine().draw_while_downloading() ? 1 : 0;
    drawn = app.engine().draw_list();
    veiled = app.engine().transition_running();
  };
  app.launch("Play");
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_EQ(draws, 1) << "one list a wait";
  EXPECT_TRUE(draws_text(drawn, "Recherche de mises à jour…"));
  EXPECT_TRUE(draws_text(drawn, app.text("text_translate_main")));
  EXPECT_FALSE(veiled) << "a veil that cannot clear lies over the waiting screen";
  EXPECT_EQ(app.scene(), "Main");
  EXPECT_FALSE(app.shown("checking_version"));
  EXPECT_FALSE(draws_text(app.engine().draw_list(), "Recherche de mises à jour…"));
  EXPECT_TRUE(app.engine().draw_list_changed());
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);

  app.fake_http.while_blocking = nullptr;
  ASSERT_TRUE(app.tap("NextScene_Play"));
  EXPECT_TRUE(app.engine().transition_running()) << "a scene that does not wait comes under its veil";
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_FALSE(app.shown("checking_version"));
  EXPECT_EQ(app.log.count("MISMA VERSION"), 2);
}

}  // namespace
}  // namespace vantrel::testing
