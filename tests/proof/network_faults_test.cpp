// The version check of the home screen against a server that misbehaves on purpose, through the
// real libcurl client and the whole game: it never blocks past the client's limits, never crashes,
// never shows the update screen on a failure, and logs every failure. Short client limits keep
// the test quick; one case runs the shipped program with its default limit.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "frontends/common/curl_http_client.h"
#include "frontends/headless/driver.h"
#include "scenes/app.h"
#include "support/local_http_server.h"

namespace vantrel::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kTotalLimit = 1500ms;
// What a loaded machine, a sanitizer build and the scene load may add to a limit.
constexpr auto kSlack = 2500ms;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
constexpr double in_seconds(std::chrono::milliseconds d) { return static_cast<double>(d.count()) / 1000; }

// A port on which nothing listens: bound once to learn a free number, then closed.
std::uint16_t closed_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0) << std::strerror(errno);
  ::close(fd);
  return ntohs(address.sin_port);
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct NetworkFault {
  const char* what;
  std::function<Route()> route;  // served at the version and the probe address; none: refused
  const char* logged;  // part of the check's log line
  bool probe_fails = true;
  const char* scene = "Main";  // where the launch ends
  std::function<Route()> probe = nullptr;  // served at the probe address instead of `route`
};

void PrintTo(const NetworkFault& f, std::ostream* os) { *os << f.what; }

class VersionCheckUnderFaults : public ::testing::TestWithParam<NetworkFault> {
 protected:
  VersionCheckUnderFaults() : http({.connect_timeout = 1000ms, .total_timeout = kTotalLimit}) {
    const NetworkFault& f = GetParam();
    if (f.route) {
      server.set_route("/version", f.route());
      server.set_route("/probe", f.probe ? f.probe() : f.route());
      config.addresses.version_file = server.url("/version");
      config.addresses.probe = server.url("/probe");
    } else {
      const std::string base = "http://127.0.0.1:" + std::to_string(closed_port());
      config.addresses.version_file = base + "/version";
      config.addresses.probe = base + "/probe";
    }
  }

  frontends::App app() const {
    return {scenes::kLaunchScene, [c = config](engine::Engine& e) { scenes::register_scenes(e, c); },
            scenes::reset_process_state};
  }

  // Frames until every background request has ended; they must end within their limit.
  void settle_probes(headless::Driver& driver) {
    const auto start = Clock::now();
    while (http.active_transfers() > 0 && Clock::now() - start < kTotalLimit + kSlack) {
      driver.run_frame(1.0 / 60);
      std::this_thread::sleep_for(2ms);
    }
    driver.run_frame(1.0 / 60);
    EXPECT_EQ(http.active_transfers(), 0u) << "a probe outlived its limit by " << in_seconds(kSlack) << " s";
  }

  bool overlay_shown(headless::Driver& driver) {
    engine::GameObject* overlay = driver.engine().find_by_name("message_internet");
    return overlay && overlay->shown();
  }

  LocalHttpServer server;
  frontends::CurlHttpClient http;
  scenes::AppConfig config;
  std::ostringstream out, err;
};

TEST_P(VersionCheckUnderFaults, EndsWithinItsLimitsAndStaysOffTheUpdateScreen) {
  const NetworkFault& f = GetParam();
  headless::DriverOptions options;
  options.seed = 1;
  options.version = "1.1";
  const auto launched = Clock::now();
  headless::Driver driver(options, app(), http, out, err);
  EXPECT_LT(seconds_since(launched), in_seconds(kTotalLimit + kSlack)) << "the blocking download ran past its limit";
  EXPECT_EQ(driver.engine().current_name(), f.scene);
  if (std::string_view(f.scene) != "Main") return;  // the control case that leaves for the update screen

  settle_probes(driver);
  EXPECT_EQ(overlay_shown(driver), f.probe_fails);
  EXPECT_EQ(count(out.str(), f.logged), 1) << out.str();

  if (f.probe_fails) {
    // Retry runs the whole check again, just as bounded.
    std::istringstream retry("tap Retry\n");
    const auto pressed = Clock::now();
    EXPECT_EQ(driver.run(retry), 0) << err.str();
    EXPECT_LT(seconds_since(pressed), in_seconds(kTotalLimit + kSlack));
    settle_probes(driver);
    EXPECT_TRUE(overlay_shown(driver));
    EXPECT_EQ(count(out.str(), f.logged), 2) << out.str();
  }
  const std::string printed = out.str();
  EXPECT_EQ(count(printed, "scene Update_App"), 0) << printed;
  EXPECT_EQ(count(printed, "\nerror "), 0) << "a failure is an ordinary log line, not a failed step:\n" << printed;
}

Route dripping() {
  Route r{.body = "1.1                 "};
  r.drip_interval = 1000ms;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VersionCheckUnderFaults,
    ::testing::Values(
        NetworkFault{"refused", nullptr, "log version check failed: GET http://127.0.0.1:"},
        NetworkFault{"stalls before the headers", [] { return Route{.delay_before_headers = 30s}; }, "timed out"},
        NetworkFault{"stalls after the headers", [] { return Route{.body = "1.1", .delay_after_headers = 30s}; },
                     "timed out"},
        NetworkFault{"drips one byte a second", dripping, "timed out"},
        // The probe reads and drops a body of any size: 10 MiB that arrive are an answer.
        NetworkFault{"sends 10 MiB", [] { return Route::of_size(10 << 20); }, "body larger than 65536 bytes", false},
        NetworkFault{"sends 10 MiB of unannounced length",
                     [] {
                       Route r = Route::of_size(10 << 20);
                       r.omit_content_length = true;
                       return r;
                     },
                     "body larger than 65536 bytes", false},
        NetworkFault{"answers 301 in a loop", [] { return Route{.status = 301, .redirect_to = "/version"}; },
                     "redirect"},
        NetworkFault{"answers 500", [] { return Route{.status = 500, .body = "1.1"}; }, "HTTP status 500"},
        NetworkFault{"answers 404", [] { return Route{.status = 404}; }, "HTTP status 404"},
        NetworkFault{"sends a malformed status line",
                     [] { return Route{.body = "1.1", .malformed_status_line = true}; },
                     "log version check failed: GET"},
        NetworkFault{"closes without answering", [] { return Route{.close_at_once = true}; },
                     "log version check failed: GET"},
        NetworkFault{"sends a text that is no number", [] { return Route{.body = "version one point one"}; },
                     "log version check failed: the published version is not a number", false},
        // The version host stalls while the probe's page answers at once: the blocking download
        // must not use up the probe's own time.
        NetworkFault{"stalls before the headers while the probe answers",
                     [] { return Route{.delay_before_headers = 30s}; }, "timed out", false, "Main",
                     [] { return Route{.body = "<html></html>"}; }},
        // Controls: a good server leaves the overlay off, and another version does lead away.
        NetworkFault{"serves the installed version", [] { return Route{.body = "1.1\n"}; }, "log MISMA VERSION", false},
        NetworkFault{"serves another version", [] { return Route{.body = "2.0\n"}; }, "", false, "Update_App"}),
    [](const ::testing::TestParamInfo<NetworkFault>& info) { return "Server" + std::to_string(info.index); });

// The shipped program with its default limit of ten seconds: a stalled server holds the launch
// for no longer than that.
TEST(VersionCheckDefaultLimit, TheShippedProgramGivesUpWithinElevenSeconds) {
  LocalHttpServer server;
  server.set_route("/stall", Route{.delay_before_headers = 60s});
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("vantrel-stall-" + std::to_string(::getpid()) + ".out");
  const std::string command = "printf 'frame\\ncurrent\\n' | timeout 30 " VANTREL_HEADLESS_PATH
                              " --seed 1 --version 1.1 --version-url " +
                              server.url("/stall") + " --probe-url " + server.url("/stall") + " > " + output.string();
  const auto started = Clock::now();
  const int status = std::system(command.c_str());
  const double elapsed = seconds_since(started);
  std::ifstream in(output);
  const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(output);

  EXPECT_EQ(status, 0) << printed;
  EXPECT_LT(elapsed, 11.0);
  EXPECT_GT(elapsed, 9.0) << "the server's stall did not hold the check: nothing was measured";
  EXPECT_EQ(count(printed, "timed out"), 1) << printed;
  EXPECT_EQ(count(printed, "current Main"), 1) << printed;
}

}  // namespace
}  // namespace vantrel::testing
