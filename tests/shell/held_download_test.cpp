// The version download on a client that cannot block (a web page): the check waits for it as a
// blocking step would, the scene's later steps with it, while frames go on drawing the screen.

#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"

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

}  // namespace
}  // namespace vantrel::testing
