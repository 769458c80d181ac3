// A name server that takes every question and never answers, for this process alone: the test
// binds a UDP socket on 127.0.0.77:53 that nobody reads, names it in a resolv.conf of its own,
// and runs the client's checks again in a mount namespace where that file is /etc/resolv.conf.
// Needs root (port 53, the namespace): CI has it; elsewhere the test says why it is skipped.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "frontends/common/curl_http_client.h"
#include "support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using vantrel::frontends::CurlHttpClient;
using vantrel::frontends::CurlHttpOptions;
using Clock = std::chrono::steady_clock;

constexpr const char* kInsideVariable = "VANTREL_INSIDE_STUCK_RESOLVER";

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs inside the namespace only (the outer test below starts it there).
TEST(StuckResolverInside, DISABLED_NoWaitOutlastsTheLimits) {
  ASSERT_NE(std::getenv(kInsideVariable), nullptr);
  ASSERT_NE(read_file("/etc/resolv.conf").find("127.0.0.77"), std::string::npos);
  CurlHttpOptions options;
  options.connect_timeout = 1s;
  options.total_timeout = 2s;
  vantrel::testing::LocalHttpServer server;
  server.set_route("/version", {.body = "1.1"});

  {
    CurlHttpClient client(options);
    // The probe: every poll returns at once while its name is being resolved, and it fails by
    // the connection limit.
    const auto probe = client.get_async("http://probe.stuck-resolver.test/");
    auto longest_poll = Clock::duration::zero();
    const auto started = Clock::now();
    while (!probe->done() && Clock::now() - started < 6s) {
      const auto before = Clock::now();
      client.poll();
      longest_poll = std::max(longest_poll, Clock::now() - before);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(probe->done());
    EXPECT_NE(probe->error(), "");
    EXPECT_LT(Clock::now() - started, 2500ms);
    EXPECT_LT(longest_poll, 100ms);

    // The blocking download ends within its limits, and the client is free at once for the next.
    const auto download_started = Clock::now();
    const auto download = client.get_text("http://version.stuck-resolver.test/first_version");
    EXPECT_FALSE(download.ok);
    EXPECT_LT(Clock::now() - download_started, 3s) << download.error;
    const auto local_started = Clock::now();
    const auto local = client.get_text(server.url("/version"));
    EXPECT_TRUE(local.ok) << local.error;
    EXPECT_LT(Clock::now() - local_started, 1s);

    // A request still resolving when the client goes does not hold its destruction.
    client.get_async("http://late.stuck-resolver.test/");
    client.poll();
  }
}

// True when this process may make a mount namespace.
bool can_unshare() { return std::system("unshare -m true >/dev/null 2>&1") == 0; }

TEST(StuckResolver, NeitherAProbeNorADownloadWaitsForIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: a name server on port 53 and a mount namespace";
  if (!can_unshare()) GTEST_SKIP() << "unshare -m is not permitted here";
  const int silent = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(53);
  ::inet_pton(AF_INET, "127.0.0.77", &address.sin_addr);
  if (silent < 0 || ::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (silent >= 0) ::close(silent);
    GTEST_SKIP() << "127.0.0.77:53 cannot be bound";
  }

  // Three servers, three tries each, five seconds a try: far past every limit of the client.
  const std::string resolv = ::testing::TempDir() + "stuck-resolv.conf." + std::to_string(::getpid());
  std::ofstream(resolv) << "nameserver 127.0.0.77\nnameserver 127.0.0.77\nnameserver 127.0.0.77\n"
                           "options timeout:5 attempts:3\n";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = std::string(kInsideVariable) +
                              "=1 unshare -m sh -c 'mount --bind \"$0\" /etc/resolv.conf && exec \"$@\"' " + resolv +
                              " " + self + " --gtest_also_run_disabled_tests --gtest_filter=StuckResolverInside.* 2>&1";
  std::string output;
  const auto started = Clock::now();
  if (FILE* child = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, child)) output.append(buffer, n);
    const int status = ::pclose(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  } else {
    ADD_FAILURE() << "cannot start " << command;
  }
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  EXPECT_LT(Clock::now() - started, 10s) << output;
  ::close(silent);
  std::filesystem::remove(resolv);
}

}  // namespace
