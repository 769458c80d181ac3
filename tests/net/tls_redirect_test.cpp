// What an https address asked for is never read from plain http: a redirect from https to http
// fails before any request reaches the plain server, while http addresses follow redirects to
// either scheme.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "frontends/common/curl_http_client.h"
#include "support/local_http_server.h"
#include "support/tls_test_server.h"

namespace {

using namespace std::chrono_literals;
using vantrel::frontends::CurlHttpClient;
using vantrel::frontends::CurlHttpOptions;
using vantrel::testing::LocalHttpServer;
using vantrel::testing::Route;
using vantrel::testing::TlsTestServer;

// "https://host/..." as "HTTPS://host/...".
std::string upper_scheme(const std::string& url) { return "HTTPS" + url.substr(5); }

class TlsRedirectTest : public ::testing::Test {
 protected:
  TlsRedirectTest() {
    plain.set_route("/version", {.body = "9.9"});
    tls.set_body("/version", "1.1");
    tls.set_redirect("/moved", tls.url("/version"));
    tls.set_redirect("/to-plain", plain.url("/version"));
    tls.set_redirect("/to-plain-upper", "HTTP" + plain.url("/version").substr(4));
    plain.set_route("/to-tls", Route::redirect(tls.url("/version")));
    plain.set_route("/to-tls-to-plain", Route::redirect(tls.url("/to-plain")));
  }
  static CurlHttpOptions options(const TlsTestServer& server) {
    CurlHttpOptions o;
    o.connect_timeout = 3s;
    o.total_timeout = 5s;
    o.ca_file = server.ca_file();
    return o;
  }

  LocalHttpServer plain;
  TlsTestServer tls;
  CurlHttpClient client{options(tls)};
};

TEST_F(TlsRedirectTest, HttpsFollowsOnlyHttps) {
  struct Case {
    const char* name;
    std::string url;
    bool ok;
    const char* body;
  };
  const Case cases[] = {
      {"https, no redirect", tls.url("/version"), true, "1.1"},
      {"https to https", tls.url("/moved"), true, "1.1"},
      {"https to http", tls.url("/to-plain"), false, ""},
      {"https to HTTP", tls.url("/to-plain-upper"), false, ""},
      // A scheme is a scheme in any case.
      {"HTTPS, no redirect", upper_scheme(tls.url("/version")), true, "1.1"},
      {"HTTPS to http", upper_scheme(tls.url("/to-plain")), false, ""},
      {"HttpS to HTTP", "HttpS" + tls.url("/to-plain-upper").substr(5), false, ""},
      {"http to https", plain.url("/to-tls"), true, "1.1"},
      // The rule holds for the address asked for: a chain that starts on http may end on it.
      {"http to https to http", plain.url("/to-tls-to-plain"), true, "9.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = client.get_text(c.url);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    EXPECT_EQ(result.body, c.body);
    if (!c.ok) {
      EXPECT_NE(result.error.find("redirected away from https"), std::string::npos) << result.error;
    }
  }
}

TEST_F(TlsRedirectTest, NoPlainRequestIsMadeForAnHttpsAddress) {
  const auto download = client.get_text(tls.url("/to-plain"));
  const auto probe = client.get_async(upper_scheme(tls.url("/to-plain")));
  for (int i = 0; i < 500 && !probe->done(); ++i) {
    client.poll();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(download.ok);
  ASSERT_TRUE(probe->done());
  EXPECT_NE(probe->error(), "");
  EXPECT_EQ(plain.request_count(), 0u);
  EXPECT_EQ(tls.request_count(), 2u);
}

TEST_F(TlsRedirectTest, AnUntrustedCertificateFails) {
  CurlHttpClient trusting_the_system;  // the test certificate is in no system store
  const auto result = trusting_the_system.get_text(tls.url("/version"));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.body.empty());
}

}  // namespace
