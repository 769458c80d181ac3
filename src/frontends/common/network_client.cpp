/*
 * Chosen at compile time: with VANTREL_HAS_CURL defined the callback moves into the libcurl
 * client's options, otherwise it is ignored and the caller gets a client that refuses each
 * request.
 */
#include "frontends/common/network_client.h"

#ifdef VANTREL_HAS_CURL
#include "frontends/common/curl_http_client.h"
#else
#include "frontends/common/no_network.h"
#endif

#include <utility>

namespace vantrel::frontends {

std::unique_ptr<platform::HttpClient> make_network_client(std::function<bool()> while_waiting) {
#ifdef VANTREL_HAS_CURL
  CurlHttpOptions options;
  options.while_waiting = std::move(while_waiting);
  return std::make_unique<CurlHttpClient>(std::move(options));
#else
  (void)while_waiting;  // nothing ever waits
  return std::make_unique<NoNetwork>();
#endif
}

}  // namespace vantrel::frontends
