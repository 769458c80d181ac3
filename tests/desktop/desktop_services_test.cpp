// The desktop's services: addresses reach the opener as one argument and are never read by a
// shell, other addresses are refused; the share text goes to the clipboard or the reason why not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frontends/desktop/desktop_services.h"
#include "support/recording_log.h"

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;

class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vantrel-opener-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    opener_ = dir_ / "opener";
    // Writes each argument on a line of its own.
    std::ofstream(opener_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$VANTREL_TEST_OPENED\"\n";
    fs::permissions(opener_, fs::perms::owner_all);
    setenv("VANTREL_TEST_OPENED", (dir_ / "opened").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The arguments the opener got, once it has finished.
  std::string opened(DesktopOs& os) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (os.running_openers() > 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      os.reap();
    }
    std::ifstream in(dir_ / "opened");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_, opener_;
  testing::RecordingLog log_;
};

TEST_F(OpenerTest, TheAddressIsOneArgumentThatNoShellReads) {
  DesktopOs os(log_, opener_.string());
  const fs::path marker = dir_ / "marker";
  const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}" + marker.string() + ");d=`id`|e>f";
  os.open_url(url);
  EXPECT_EQ(opened(os), url + "\n");
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(os.running_openers(), 0u);
}

TEST_F(OpenerTest, OtherAddressesAreRefusedAndSaid) {
  DesktopOs os(log_, opener_.string());
  os.open_url("file:///etc/passwd");
  os.open_url("--help");
  EXPECT_EQ(os.running_openers(), 0u);
  EXPECT_FALSE(fs::exists(dir_ / "opened"));
  EXPECT_TRUE(log_.has("not opened: \"file:///etc/passwd\""));
}

TEST_F(OpenerTest, AMissingOpenerIsReported) {
  DesktopOs os(log_, (dir_ / "no-such-opener").string());
  os.open_url("https://example.org/");
  EXPECT_EQ(os.running_openers(), 0u);
  EXPECT_TRUE(log_.has("no-such-opener does not start"));
}

TEST(DesktopOsQuit, IsRemembered) {
  testing::RecordingLog log;
  DesktopOs os(log);
  EXPECT_FALSE(os.quit_requested());
  os.quit();
  EXPECT_TRUE(os.quit_requested());
}

TEST(ClipboardShare, TakesTheIntentTextAndSaysWhenTheClipboardIsMissing) {
  // No video system is started here, so SDL has no clipboard: the failure is reported.
  testing::RecordingLog log;
  ClipboardShare share(log);
  platform::IntentData intent{
      "android.intent.action.SEND", "text/plain", {{"android.intent.extra.TEXT", "Play with me"}}};
  share.start_activity(intent);
  EXPECT_EQ(share.last_text(), "Play with me");
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0].rfind("the invitation cannot go to the clipboard", 0), 0u) << log.errors()[0];
}

}  // namespace
}  // namespace vantrel::desktop
