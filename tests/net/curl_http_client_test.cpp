/*
 * Runs CurlHttpClient against a LocalHttpServer over real loopback sockets, by its two ways in:
 * get_text(), which blocks and returns a body or an error, and get_async(), which hands back a
 * PendingRequest that later poll() calls bring to its end. A test sets its routes, asks for their
 * addresses, then checks the result and often the server's counters, which show traffic the result
 * alone would hide. Many checks are bounds on time, so route delays, client limits and polling
 * deadlines must stay in proportion when one of them is changed.
 */
#include "frontends/common/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using vantrel::frontends::CurlHttpClient;
using vantrel::frontends::CurlHttpOptions;
using vantrel::platform::PendingRequest;
using vantrel::testing::LocalHttpServer;
using vantrel::testing::Route;
using Clock = std::chrono::steady_clock;

// Short enough that a hanging test fails fast, long enough for a loaded machine.
CurlHttpOptions test_options() {
  CurlHttpOptions options;
  // Both limits stay under the 8s that poll_until() waits by default, so a hanging transfer ends
  // with the client's own error before the helper gives up on it.
  options.connect_timeout = 3s;
  options.total_timeout = 5s;
  return options;
}

// Takes the port in host byte order and stores it in network order. Port 0, as RefusingPort passes
// it, makes bind() pick a free port.
sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

// A port on 127.0.0.1 that is bound but not listening, so connecting is refused at once, and
// that no other program can take while the test runs.
class RefusingPort {
 public:
  RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // The order matters: bind() to port 0 lets the kernel choose, and getsockname() then
    // overwrites `address` with the chosen port. The || chain stops at the first call that fails.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "could not reserve a port";
    }
    port_ = ntohs(address.sin_port);
  }
  // The socket has to stay open as long as the object lives, since closing it gives the port back.
  // Tests therefore keep the object until their last request to url() is over.
  ~RefusingPort() { ::close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/version"; }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

// Polls the way the engine does, once per short frame, until `finished` holds or time runs out.
template <typename Predicate>
bool poll_until(CurlHttpClient& client, Predicate finished, std::chrono::milliseconds limit = 8s) {
  const auto deadline = Clock::now() + limit;
  // The predicate is asked before the first poll, so a request that is already done costs no poll
  // and no sleep.
  while (!finished() && Clock::now() < deadline) {
    client.poll();
    std::this_thread::sleep_for(2ms);
  }
  // Asked once more, because the last poll may have met the condition just as the deadline passed;
  // that still counts as finished.
  return finished();
}

// Takes the request by reference only, so the caller must hold its shared pointer throughout: the
// client cleans up a request that nobody holds any more.
bool poll_until_done(CurlHttpClient& client, const PendingRequest& request,
                     std::chrono::milliseconds limit = 8s) {
  return poll_until(client, [&] { return request.done(); }, limit);
}

// Gives each test a fresh server and client, so request and connection counts start anew and no
// route carries over from another test.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  // A body of that many bytes at /announced, with its length in the headers, and at /unannounced,
  // without.
  void serve_body_of_size(std::size_t bytes) {
    // The two routes differ only in the header. With a length the client can know the size before
    // the body comes; without one it can only find out by counting what arrives.
    Route announced = Route::of_size(bytes);
    Route unannounced = announced;
    unannounced.omit_content_length = true;
    server.set_route("/announced", announced);
    server.set_route("/unannounced", unannounced);
  }

  // Declared before the client, hence destroyed after it: transfers still open at the end of a
  // test are dropped while their server is still there.
  LocalHttpServer server;
  CurlHttpClient client{test_options()};
};

TEST_F(CurlHttpClientTest, ReadsWholeBodies) {
  struct Case {
    const char* name;
    Route route;
  };
  // 64 * 1024 is 65536 bytes, the largest body accepted by default;
  // RefusesBodiesOverTheLimitAnnouncedOrNot tries one byte more. The pauses are far below the 5s
  // limit: four dripped bytes at 20ms each take about 80ms.
  const Case cases[] = {
      {"plain", {.body = "1.10\n"}},
      {"empty", {.body = ""}},
      {"exactly the limit", Route::of_size(64 * 1024)},
      {"no content length", {.body = std::string(5000, 'n'), .omit_content_length = true}},
      {"pause after headers", {.body = "late body", .delay_after_headers = 100ms}},
      {"dripped", {.body = "drip", .drip_interval = 20ms}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.set_route("/body", c.route);
    const auto result = client.get_text(server.url("/body"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, c.route.body);
    EXPECT_TRUE(result.error.empty());
  }
}

TEST_F(CurlHttpClientTest, AcceptsAnUpperCaseScheme) {
  server.set_route("/version", {.body = "1.1"});
  const std::string url = "HTTP" + server.url("/version").substr(4);
  EXPECT_EQ(client.get_text(url).body, "1.1");
}

TEST_F(CurlHttpClientTest, ErrorStatusesFailWithTheStatusAndAddress) {
  server.set_route("/broken", {.status = 500, .body = "oops"});
  server.set_route("/forbidden", {.status = 403, .body = "no"});
  // The first element names std::pair so that the list has a type to deduce; the others convert to
  // it. No route is set for "/missing", which is what yields the 404.
  for (const auto& [path, status] : {std::pair{"/missing", 404}, {"/broken", 500},
                                     {"/forbidden", 403}}) {
    SCOPED_TRACE(path);
    const auto result = client.get_text(server.url(path));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("HTTP status " + std::to_string(status)), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find(server.url(path)), std::string::npos) << result.error;
  }
}

TEST_F(CurlHttpClientTest, BrokenAnswersAndRefusedConnectionsFail) {
  const RefusingPort refusing;
  server.set_route("/malformed", {.body = "1.1", .malformed_status_line = true});
  server.set_route("/closed", {.body = "1.1", .close_at_once = true});
  for (const std::string& url : {server.url("/malformed"), server.url("/closed"), refusing.url()}) {
    SCOPED_TRACE(url);
    const auto started = Clock::now();
    const auto result = client.get_text(url);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(url), std::string::npos) << result.error;
    // 2s is less than both the 3s connection limit and the 5s transfer limit, so a failure that
    // merely waited for a time-out would not pass.
    EXPECT_LT(Clock::now() - started, 2s);
  }
}

TEST_F(CurlHttpClientTest, FollowsThreeRedirectsButNoMore) {
  // A chain of four redirects. Starting at /r1 takes three (/r2, /r3, /final) and arrives;
  // starting at /r0 takes a fourth and must fail. /ping and /pong lead to each other without end.
  server.set_route("/r0", Route::redirect("/r1"));
  server.set_route("/r1", Route::redirect("/r2"));
  server.set_route("/r2", Route::redirect("/r3"));
  server.set_route("/r3", Route::redirect("/final"));
  server.set_route("/final", {.body = "arrived"});
  server.set_route("/ping", Route::redirect("/pong"));
  server.set_route("/pong", Route::redirect("/ping"));
  server.set_route("/to-file", Route::redirect("file:///etc/passwd"));

  const auto within = client.get_text(server.url("/r1"));
  EXPECT_TRUE(within.ok) << within.error;
  EXPECT_EQ(within.body, "arrived");

  for (const char* path : {"/r0", "/ping"}) {
    SCOPED_TRACE(path);
    // The counter runs on over the whole test, so only the difference belongs to this address. For
    // /r0 the four requests are /r0, /r1, /r2 and /r3; for /ping they are /ping, /pong, /ping and
    // /pong.
    const std::size_t requests_before = server.request_count();
    const auto result = client.get_text(server.url(path));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("redirect"), std::string::npos) << result.error;
    // The first request and three redirects: the loop is cut, not followed on and on.
    EXPECT_EQ(server.request_count() - requests_before, 4u);
  }

  // One redirect is well within the allowed number, so it is the file scheme that must make this
  // fail, with nothing of the file in the body.
  const auto to_file = client.get_text(server.url("/to-file"));
  EXPECT_FALSE(to_file.ok);
  EXPECT_TRUE(to_file.body.empty());
}

TEST_F(CurlHttpClientTest, RefusesBodiesOverTheLimitAnnouncedOrNot) {
  // 65537 bytes, one more than the default limit.
  serve_body_of_size(64 * 1024 + 1);
  for (const char* path : {"/announced", "/unannounced"}) {
    SCOPED_TRACE(path);
    const auto result = client.get_text(server.url(path));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("body larger than 65536 bytes"), std::string::npos)
        << result.error;
  }

  // The limit comes from the options and the message names the configured number: "1.10" has
  // exactly 4 bytes and passes, "1.100" has 5 and is refused.
  CurlHttpOptions options = test_options();
  options.max_body_bytes = 4;
  CurlHttpClient small(options);
  server.set_route("/four", {.body = "1.10"});
  server.set_route("/five", {.body = "1.100"});
  EXPECT_TRUE(small.get_text(server.url("/four")).ok);
  EXPECT_NE(small.get_text(server.url("/five")).error.find("body larger than 4 bytes"),
            std::string::npos);
}

TEST_F(CurlHttpClientTest, StallsEndAtTheTransferTimeLimit) {
  CurlHttpOptions options = test_options();
  options.total_timeout = 300ms;
  CurlHttpClient impatient(options);
  server.set_route("/silent", {.body = "1.1", .delay_before_headers = 10s});
  // Every byte arrives in time on its own; only the whole transfer is too slow.
  server.set_route("/trickle", {.body = std::string(100, 'x'), .drip_interval = 50ms});
  for (const char* path : {"/silent", "/trickle"}) {
    SCOPED_TRACE(path);
    const auto started = Clock::now();
    const auto result = impatient.get_text(server.url(path));
    const auto elapsed = Clock::now() - started;
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(server.url(path)), std::string::npos) << result.error;
    // The lower bound, a little under the 300ms limit to allow for timer tolerance, shows that the
    // request ran into the limit and did not fail early for another cause. Unhindered, /silent
    // would take 10s and /trickle about 100 * 50ms = 5s.
    EXPECT_GE(elapsed, 250ms);
    EXPECT_LT(elapsed, 2s);
  }
}

TEST_F(CurlHttpClientTest, RefusesOtherSchemesWithoutAnyTransfer) {
  // The addresses with a port name the running server, so an attempt to connect in spite of the
  // scheme would show in connection_count() at the end.
  const std::string port = std::to_string(server.port());
  const std::string addresses[] = {
      "file:///etc/passwd",
      "ftp://127.0.0.1:" + port + "/version",
      "gopher://127.0.0.1:" + port + "/version",
      "127.0.0.1:" + port + "/version",  // curl would guess http for a bare host
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    const auto result = client.get_text(address);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("address is not http or https"), std::string::npos);
    EXPECT_NE(result.error.find(address), std::string::npos);

    // A refused address is done at once, without a poll(), unlike a request that has started a
    // transfer. Callers can read its error straight away.
    const auto request = client.get_async(address);
    EXPECT_TRUE(request->done());
    EXPECT_NE(request->error().find("address is not http or https"), std::string::npos);
  }
  // No address at all (a build that names no version file) says so.
  EXPECT_EQ(client.get_text("").error, "no address is set");
  EXPECT_EQ(client.get_async("")->error(), "no address is set");
  EXPECT_EQ(client.active_transfers(), 0u);
  EXPECT_EQ(server.connection_count(), 0u);
}

TEST_F(CurlHttpClientTest, AsyncRequestSucceedsThroughPoll) {
  server.set_route("/probe", {.body = "hello"});
  const auto request = client.get_async(server.url("/probe"));
  // Completion is only ever reported by poll().
  EXPECT_FALSE(request->done());
  ASSERT_TRUE(poll_until_done(client, *request));
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(client.active_transfers(), 0u);
  EXPECT_EQ(server.request_count(), 1u);
}

TEST_F(CurlHttpClientTest, AsyncRequestReportsFailures) {
  const RefusingPort refusing;
  struct Case {
    std::string url, cause;
  };
  const Case cases[] = {
      {server.url("/missing"), "HTTP status 404"},
      {refusing.url(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto request = client.get_async(c.url);
    ASSERT_TRUE(poll_until_done(client, *request));
    EXPECT_NE(request->error().find(c.url), std::string::npos) << request->error();
    EXPECT_NE(request->error().find(c.cause), std::string::npos) << request->error();
  }
}

// Only success or failure counts for a background request, so a big page is an answer like any.
TEST_F(CurlHttpClientTest, AsyncRequestSucceedsWithABodyOfAnySize) {
  // 1 << 20 is 1048576 bytes, sixteen times what get_text() accepts by default.
  serve_body_of_size(1 << 20);
  for (const char* path : {"/announced", "/unannounced"}) {
    SCOPED_TRACE(path);
    const auto request = client.get_async(server.url(path));
    ASSERT_TRUE(poll_until_done(client, *request));
    EXPECT_EQ(request->error(), "");
  }
}

// A blocking download that stalls holds the frame thread, but not the background requests: they
// complete meanwhile instead of finding their time limit spent at the next poll.
TEST_F(CurlHttpClientTest, BackgroundRequestsGoOnDuringABlockingDownload) {
  CurlHttpOptions options = test_options();
  options.total_timeout = 800ms;
  CurlHttpClient impatient(options);
  server.set_route("/stalled", {.body = "1.1", .delay_before_headers = 10s});
  server.set_route("/probe", {.body = "hello"});
  server.set_route("/missing-probe", {.status = 404});
  // Both are started before the blocking call, and no poll() follows before the checks on them.
  // Only get_text() itself can have carried them to their end.
  const auto answered = impatient.get_async(server.url("/probe"));
  const auto missing = impatient.get_async(server.url("/missing-probe"));

  const auto blocked = impatient.get_text(server.url("/stalled"));

  EXPECT_FALSE(blocked.ok);
  EXPECT_NE(blocked.error.find("timed out"), std::string::npos) << blocked.error;
  ASSERT_TRUE(answered->done());
  ASSERT_TRUE(missing->done());
  EXPECT_EQ(answered->error(), "");
  EXPECT_NE(missing->error().find("HTTP status 404"), std::string::npos) << missing->error();
  EXPECT_EQ(impatient.active_transfers(), 0u);
}

TEST_F(CurlHttpClientTest, PollNeverBlocksAndRequestsRunSideBySide) {
  // The 600ms delay is the yardstick for the 100ms allowed per poll below: a poll that waited for
  // this answer would exceed it clearly.
  server.set_route("/slow", {.body = "slow", .delay_before_headers = 600ms});
  server.set_route("/fast", {.body = "fast"});
  const auto slow = client.get_async(server.url("/slow"));
  const auto fast = client.get_async(server.url("/fast"));
  auto longest_poll = Clock::duration::zero();
  const auto deadline = Clock::now() + 5s;
  while (!slow->done() && Clock::now() < deadline) {
    const auto started = Clock::now();
    client.poll();
    longest_poll = std::max(longest_poll, Clock::now() - started);
    // The poll just made may have finished the slow request, and then neither count would fit.
    // While it is pending, the client holds two transfers until the fast one is done and one
    // afterwards.
    if (!slow->done()) {
      EXPECT_EQ(client.active_transfers(), fast->done() ? 1u : 2u);
    }
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(slow->done());
  EXPECT_TRUE(fast->done());
  EXPECT_EQ(slow->error(), "");
  EXPECT_EQ(fast->error(), "");
  EXPECT_LT(longest_poll, 100ms);
}

TEST_F(CurlHttpClientTest, DroppedRequestIsCleanedUp) {
  server.set_route("/stalled", {.body = "1.1", .delay_before_headers = 10s});
  std::weak_ptr<PendingRequest> watcher;
  {
    const auto request = client.get_async(server.url("/stalled"));
    // A weak pointer watches the request without keeping it alive. It can expire only if the
    // client, too, holds no lasting ownership.
    watcher = request;
    client.poll();
    EXPECT_EQ(client.active_transfers(), 1u);
  }
  // Dropping the last pointer is how a caller cancels; this poll is what must take the stalled
  // transfer out of the client, long before its 10s delay is over.
  client.poll();
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(client.active_transfers(), 0u);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientEndsPendingRequests) {
  server.set_route("/stalled", {.body = "1.1", .delay_before_headers = 10s});
  std::shared_ptr<PendingRequest> request;
  {
    CurlHttpClient short_lived(test_options());
    // Kept outside the block on purpose: the request outlives its client, so done() and error()
    // must work without it, and code waiting on done() must not wait forever.
    request = short_lived.get_async(server.url("/stalled"));
    short_lived.poll();
    EXPECT_FALSE(request->done());
  }
  EXPECT_TRUE(request->done());
  EXPECT_NE(request->error(), "");
}

TEST(LocalHttpServer, ShutsDownPromptlyWithStalledClients) {
  // Held by pointer so that the test can destroy the server midway, while the client and its
  // requests live on.
  auto server = std::make_unique<LocalHttpServer>();
  server->set_route("/stalled", {.body = "1.1", .delay_before_headers = 30s});
  server->set_route("/dripping", {.body = std::string(1000, 'x'), .drip_interval = 1s});

  // A client that connects and never sends its request.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(server->port());
  ASSERT_EQ(::connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  CurlHttpClient client(test_options());
  const auto stalled = client.get_async(server->url("/stalled"));
  const auto dripping = client.get_async(server->url("/dripping"));
  // Waits until the server has read both requests, so the shutdown meets them in mid-answer. The
  // silent connection adds to the connections but not to the requests, hence 2 here and 3 below.
  ASSERT_TRUE(poll_until(client, [&] { return server->request_count() == 2; }));
  ASSERT_EQ(server->connection_count(), 3u);

  const auto started = Clock::now();
  // Destruction must cut the waits short: left alone, the stalled answer would take 30s and the
  // dripping one about 1000s.
  server.reset();
  EXPECT_LT(Clock::now() - started, 1s);
  // The clients see their connections end instead of hanging on.
  EXPECT_TRUE(poll_until_done(client, *stalled, 3s));
  EXPECT_TRUE(poll_until_done(client, *dripping, 3s));
  EXPECT_NE(stalled->error(), "");
  EXPECT_NE(dripping->error(), "");
  ::close(silent);
}

}  // namespace
