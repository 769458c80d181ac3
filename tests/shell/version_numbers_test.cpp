// How the version check reads the two version texts as numbers, and the order of its steps,
// with an HTTP client whose answers the test sets.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app_fixture.h"

namespace vantrel::testing {
namespace {

// Same and Fails both leave the app on Main, so only the log lines tell a match from a check that
// gave up.
enum class Outcome { Same, Update, Fails };

// The published text is passed as the download body byte for byte, line endings included, so the
// cases also cover surrounding whitespace.
struct Case {
  std::string_view installed;
  std::string_view published;  // the body of the version file
  Outcome outcome;
};

constexpr Case kCases[] = {
    {"1.1", "1.10\n", Outcome::Same},  // the same number written two ways
    {"1.1", " 1.1 \r\n", Outcome::Same},
    {"1.10", "1.1", Outcome::Same},
    {"2", "2.0", Outcome::Same},
    {"1", "1e0", Outcome::Same},
    {"1.1", "1.2\n", Outcome::Update},
    {"1.2", "1.1\n", Outcome::Update},  // newer than the published one is different too
    {"1.1", "1.01", Outcome::Update},
    {"1.1", "1,1", Outcome::Update},  // the comma groups digits: eleven
    {"1.1.0", "1.1.0", Outcome::Fails},  // two points: never a number, never an update
    {"1.1.0", "2.0", Outcome::Fails},
    {"", "1.1", Outcome::Fails},
    {"1.1", "", Outcome::Fails},
    {"1.1", "1.2.3", Outcome::Fails},
    {"1.1", "v1.1", Outcome::Fails},
    {"1.1", "<html>", Outcome::Fails},
};

TEST(VersionNumbers, InstalledAgainstPublished) {
  // Each case gets its own App, so the exact log counts below cannot pick up lines from the case
  // before.
  for (const Case& c : kCases) {
    SCOPED_TRACE("installed \"" + std::string(c.installed) + "\", published \"" + std::string(c.published) + "\"");
    App app;
    app.device.version = std::string(c.installed);
    // The download itself succeeds in all cases, even with an empty body, so a Fails outcome comes
    // from reading the texts and not from the transport.
    app.fake_http.download = {true, std::string(c.published), {}};
    app.launch("Main");
    app.frame();
    switch (c.outcome) {
      case Outcome::Same:
        EXPECT_EQ(app.scene(), "Main");
        EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
        // Only the prefix is matched because the number after it changes with the case, for
        // example 2 for "2.0" and 1.1 for "1.10".
        EXPECT_EQ(app.log.count_prefix("app_version_play_store: "), 1);
        EXPECT_EQ(app.log.count_prefix("app_version_git: "), 1);
        break;
      case Outcome::Update:
        EXPECT_EQ(app.scene(), "Update_App");
        EXPECT_EQ(app.log.count("DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA"), 1);
        EXPECT_EQ(app.log.count_prefix("app_version_git: "), 1);
        break;
      case Outcome::Fails:
        EXPECT_EQ(app.scene(), "Main");
        // This shorter prefix covers both value lines. With "1.1" installed and "v1.1" published
        // one side is readable, yet neither number may be logged.
        EXPECT_EQ(app.log.count_prefix("app_version_"), 0);
        EXPECT_EQ(app.log.count("MISMA VERSION"), 0);
        EXPECT_EQ(app.log.count("DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA"), 0);
        break;
    }
    EXPECT_EQ(app.log.error_count(), 0);
  }
}

TEST(VersionNumbers, TheValueLinesShowBothNumbersBeforeTheVerdict) {
  App app;
  app.device.version = "1.1";
  app.fake_http.download = {true, "1.10\n", {}};
  app.launch("Main");
  std::vector<std::string> check_lines;
  for (const LogLine& line : app.log.lines) {
    if (!line.text.starts_with("AudioSource_app")) check_lines.push_back(line.text);
  }
  // Comparing the whole list checks the order and rules out extra lines. The text "1.10" appears
  // as 1.1, so the line shows the parsed number and not the downloaded text.
  EXPECT_EQ(check_lines,
            (std::vector<std::string>{"app_version_play_store: 1.1", "app_version_git: 1.1", "MISMA VERSION"}));
}

TEST(VersionNumbers, TheProbeIsSentBeforeTheDownloadAndAppliedInALaterFrame) {
  App app;
  app.fake_http.probe_error = "no route to host";
  app.config.addresses.version_file = "https://versions.test/first_version";
  app.config.addresses.probe = "http://probe.test/";
  app.launch("Main");
  // The order list is shared by both kinds of call, which is what lets it show that the probe went
  // out before the blocking download began.
  EXPECT_EQ(app.fake_http.order,
            (std::vector<std::string>{"get_async http://probe.test/", "get_text https://versions.test/first_version"}));
  // The check hid the overlay; the failed probe shows it once its task resumes.
  EXPECT_FALSE(app.shown("message_internet"));
  // The fake completed the probe inside get_async, so its failure was known before this frame. The
  // frame is still needed for the result to reach the overlay.
  app.frame();
  EXPECT_TRUE(app.shown("message_internet"));
  EXPECT_TRUE(app.shown("black_image_internet"));
}

TEST(VersionNumbers, RetryPlaysTheClickAndRunsBothAgain) {
  App app;
  app.fake_http.probe_error = "offline";
  app.fake_http.download = {false, {}, "offline"};
  app.launch("Main");
  app.frame();
  ASSERT_TRUE(app.shown("Retry"));
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_EQ(app.audio.plays("next_audio"), 1);
  // The test leaves the addresses at their defaults, so a default Addresses supplies the expected
  // ones. The first pair comes from the launch and the second from the tap.
  EXPECT_EQ(app.fake_http.order,
            (std::vector<std::string>{
                "get_async " + shell::Addresses{}.probe, "get_text " + shell::Addresses{}.version_file,
                "get_async " + shell::Addresses{}.probe, "get_text " + shell::Addresses{}.version_file}));
  app.frame();
  EXPECT_TRUE(app.shown("message_internet")) << "still offline";
}

// Probes answered out of order: each applies its own result, and the last to complete decides.
TEST(VersionNumbers, ThePendingProbeThatCompletesLastDecides) {
  App app;
  // This must be set before the launch, because get_async decides when it is called whether to
  // hold a request.
  app.fake_http.hold_probes = true;
  // With the download failing, the check leaves the overlay alone, so Retry can be tapped twice
  // and the overlay follows the probes only.
  app.fake_http.download = {false, {}, "offline"};
  app.launch("Main");
  app.fake_http.complete(0, "offline");
  app.frame();
  ASSERT_TRUE(app.shown("message_internet"));
  ASSERT_TRUE(app.tap("Retry"));  // probe 1
  ASSERT_TRUE(app.tap("Retry"));  // probe 2
  app.fake_http.complete(2, "offline");
  app.frame();
  EXPECT_TRUE(app.shown("message_internet"));
  // An empty error means success. Probe 1 was sent before probe 2 but completes after it, so its
  // success hides the overlay that the failure of probe 2 had kept shown.
  app.fake_http.complete(1, "");
  app.frame();
  EXPECT_FALSE(app.shown("message_internet"));
  EXPECT_FALSE(app.shown("black_image_internet"));
}

TEST(VersionNumbers, APendingProbeEndsWithItsScene) {
  App app;
  app.fake_http.hold_probes = true;
  app.launch("Main");
  ASSERT_TRUE(app.tap("NextScene_credits"));
  // The fake still holds the request after Main has gone, so completing it is valid. The frames
  // that follow give a leftover task the chance to resume and touch objects of the ended scene.
  app.fake_http.complete(0, "offline");
  app.frames(3);
  EXPECT_EQ(app.scene(), "Credits");
  EXPECT_EQ(app.log.error_count(), 0);
}

}  // namespace
}  // namespace vantrel::testing
