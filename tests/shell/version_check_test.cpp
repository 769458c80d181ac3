// The version check and the connectivity probe of the home screen against a real local HTTP
// server, through the libcurl client. Only these tests wait for real time, in bounded loops.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app_fixture.h"
#include "frontends/common/curl_http_client.h"
#include "support/local_http_server.h"

namespace vantrel::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kDifferent = "DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA";

// Passes everything on to the real client and remembers the background requests, so that a test
// knows when every probe has completed.
class TrackingHttp final : public platform::HttpClient {
 public:
  explicit TrackingHttp(platform::HttpClient& inner) : inner_(inner) {}
  platform::HttpResult get_text(std::string_view url) override {
    ++downloads;
    return inner_.get_text(url);
  }
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override {
    auto request = inner_.get_async(url);
    requests.push_back(request);
    return request;
  }
  void poll() override { inner_.poll(); }
  // A request nobody holds any more is over too: its scene has ended.
  bool done(std::size_t index) const {
    const auto request = requests.at(index).lock();
    return !request || request->done();
  }
  bool all_done() const {
    for (std::size_t i = 0; i < requests.size(); ++i) {
      if (!done(i)) return false;
    }
    return true;
  }

  int downloads = 0;
  std::vector<std::weak_ptr<platform::PendingRequest>> requests;

 private:
  platform::HttpClient& inner_;
};

class VersionCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    server.set_route("/version", {.body = "1.10\n"});
    server.set_route("/probe", {.body = "<html>hello</html>"});
    app.http = &http;
    app.device.version = "1.1";
    app.config.addresses.version_file = server.url("/version");
    app.config.addresses.probe = server.url("/probe");
  }

  // Runs frames until `ready` holds; a test failure after five seconds.
  template <typename Ready>
  void frames_until(Ready ready, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    do {
      app.frame();
      if (ready()) return;
      std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "gave up waiting for " << what;
  }
  // Until every probe sent so far has completed and applied its result.
  void settle() {
    frames_until([this] { return http.all_done(); }, "the probes");
  }
  bool overlay_shown() {
    const bool message = app.shown("message_internet");
    EXPECT_EQ(app.shown("black_image_internet"), message) << "the two overlay objects differ";
    return message;
  }
  // The lines of the version check: everything but the music's.
  std::vector<std::string> check_lines() const {
    std::vector<std::string> lines;
    for (const LogLine& line : app.log.lines) {
      if (!line.text.starts_with("AudioSource_app")) lines.push_back(line.text);
    }
    return lines;
  }

  LocalHttpServer server;
  frontends::CurlHttpClient curl;
  TrackingHttp http{curl};
  App app;
};

TEST_F(VersionCheck, EqualVersionsStayWithTheOverlayHidden) {
  app.launch("Main");
  settle();
  EXPECT_EQ(app.scene(), "Main");
  EXPECT_EQ(check_lines(),
            (std::vector<std::string>{"app_version_play_store: 1.1", "app_version_git: 1.1", "MISMA VERSION"}));
  EXPECT_FALSE(overlay_shown());
  EXPECT_EQ(app.log.error_count(), 0);
}

TEST_F(VersionCheck, DifferentVersionsLoadTheUpdateScreenWhateverTheProbeSays) {
  server.set_route("/version", {.body = "1.2\n"});
  server.set_route("/probe", {.status = 404});
  app.launch("Main");
  EXPECT_EQ(app.scene(), "Update_App");
  EXPECT_EQ(app.loads, (std::vector<std::string>{"Main", "Update_App"}));
  EXPECT_EQ(app.log.count(kDifferent), 1);
  settle();
  app.frames(5);
  EXPECT_EQ(app.scene(), "Update_App");
  EXPECT_EQ(app.find("message_internet"), nullptr);
  EXPECT_FALSE(app.music_playing());
}

struct Failure {
  std::string_view name;
  std::string_view body;  // served at /version unless the address is replaced
  std::string_view address;  // "" for /version of the server
  std::string_view mention;  // what the failure line names
};

constexpr Failure kFailures[] = {
    {"404", "", "/missing", "404"},
    {"unreachable", "", "http://127.0.0.1:1/first_version", "127.0.0.1:1"},
    {"not a number", "one point one\n", "", "not a number"},
    {"empty file", "", "", "not a number"},
};

TEST(VersionCheckFailures, EndTheCheckWithOneLineAndNoValues) {
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.name);
    LocalHttpServer server;
    server.set_route("/version", {.body = std::string(f.body)});
    server.set_route("/probe", {});
    frontends::CurlHttpClient curl;
    TrackingHttp http(curl);
    App app;
    app.http = &http;
    app.config.addresses.probe = server.url("/probe");
    app.config.addresses.version_file = f.address.empty()            ? server.url("/version")
                                        : f.address.starts_with("/") ? server.url(f.address)
                                                                     : std::string(f.address);
    app.launch("Main");
    EXPECT_EQ(app.scene(), "Main");
    std::vector<std::string> lines;
    for (const LogLine& line : app.log.lines) {
      if (!line.text.starts_with("AudioSource_app")) lines.push_back(line.text);
    }
    ASSERT_EQ(lines.size(), 1u) << "one failure line, no value lines";
    EXPECT_NE(lines[0].find(f.mention), std::string::npos) << lines[0];
    EXPECT_FALSE(lines[0].starts_with("app_version_")) << lines[0];
    EXPECT_EQ(app.log.error_count(), 0) << "a failed check is an ordinary line";
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    do {
      app.frame();
      std::this_thread::sleep_for(2ms);
    } while (!http.all_done() && std::chrono::steady_clock::now() < deadline);
    ASSERT_TRUE(http.all_done());
    EXPECT_FALSE(app.shown("message_internet")) << "the probe succeeded";
    EXPECT_EQ(app.scene(), "Main");
  }
}

TEST_F(VersionCheck, OfflineShowsTheOverlayAndRetryFailsAgain) {
  server.set_route("/version", {.status = 503});
  server.set_route("/probe", {.status = 503});
  app.launch("Main");
  settle();
  EXPECT_TRUE(overlay_shown());
  server.set_route("/probe", {.status = 503, .delay_before_headers = 300ms});
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_TRUE(overlay_shown()) << "a failed check leaves the overlay alone";
  EXPECT_EQ(app.audio.plays("next_audio"), 1);
  EXPECT_EQ(http.downloads, 2);
  EXPECT_EQ(http.requests.size(), 2u);
  settle();
  EXPECT_TRUE(overlay_shown());
  EXPECT_EQ(app.log.count_prefix("app_version_"), 0);

  // The connection is back: the check compares and hides the overlay, the probe agrees.
  server.set_route("/version", {.body = "1.1"});
  server.set_route("/probe", {});
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_EQ(app.log.count("MISMA VERSION"), 1);
  settle();
  EXPECT_FALSE(overlay_shown());
}

TEST_F(VersionCheck, AProbeAnswering404ShowsTheOverlayAfterTheCheckHidIt) {
  server.set_route("/probe", {.status = 404});
  app.launch("Main");
  settle();
  ASSERT_TRUE(overlay_shown());
  server.set_route("/probe", {.status = 404, .delay_before_headers = 300ms});
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_FALSE(overlay_shown()) << "the check found equal versions and hid the overlay";
  EXPECT_EQ(app.log.count("MISMA VERSION"), 2);
  settle();
  EXPECT_TRUE(overlay_shown());
}

TEST_F(VersionCheck, TheOverlayTakesEveryPressButRetrys) {
  server.set_route("/probe", {.status = 404});
  app.launch("Main");
  settle();
  ASSERT_TRUE(overlay_shown());
  const auto events = app.audio.events;
  for (const char* button :
       {"NextScene_info", "NextScene_credits", "shareText", "PuntuarApp", "button_audio_on", "Boton_Sound_Play"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(app.tap(button));
    EXPECT_EQ(app.scene(), "Main");
  }
  app.touch(540, 200);  // the backdrop itself
  EXPECT_TRUE(app.os.opened.empty());
  EXPECT_TRUE(app.activity.intents.empty());
  EXPECT_EQ(app.audio.events, events);
  EXPECT_EQ(app.engine().master_volume(), 1.0f);
  EXPECT_EQ(app.loads.size(), 1u);
  EXPECT_EQ(http.downloads, 1);

  server.set_route("/probe", {});
  ASSERT_TRUE(app.tap("Retry"));
  EXPECT_EQ(app.audio.plays("next_audio"), 1);
  EXPECT_EQ(http.downloads, 2);
  settle();
  EXPECT_FALSE(overlay_shown());
  ASSERT_TRUE(app.tap("NextScene_info"));
  EXPECT_EQ(app.scene(), "Information");
}

// A slow probe that succeeds and a quick one that fails: the slow one completes last and decides.
TEST_F(VersionCheck, SeveralProbesAtOnceTheLastToCompleteDecides) {
  server.set_route("/probe", {.status = 404});
  app.launch("Main");
  settle();
  ASSERT_TRUE(overlay_shown());

  // The version file is gone, so that the check leaves the overlay and its retry button shown.
  server.set_route("/version", {.status = 404});
  server.set_route("/probe", {.body = "slow", .delay_before_headers = 1500ms});
  const std::size_t read = server.request_count();
  ASSERT_TRUE(app.tap("Retry"));
  frames_until([&] { return server.request_count() >= read + 2; }, "the slow probe to reach the server");
  server.set_route("/probe", {.status = 404});
  ASSERT_TRUE(app.tap("Retry"));
  ASSERT_EQ(http.requests.size(), 3u);

  frames_until([&] { return http.done(2); }, "the quick probe");
  EXPECT_FALSE(http.done(1)) << "the slow probe was not slower";
  EXPECT_TRUE(overlay_shown());
  settle();
  EXPECT_FALSE(overlay_shown());
}

}  // namespace
}  // namespace vantrel::testing
