#include "frontends/common/network_client.h"

#ifdef VANTREL_HAS_CURL
#include "frontends/common/curl_http_client.h"
#else
#include "frontends/common/no_network.h"
#endif

namespace vantrel::frontends {

std::unique_ptr<platform::HttpClient> make_network_client() {
#ifdef VANTREL_HAS_CURL
  return std::make_unique<CurlHttpClient>();
#else
  return std::make_unique<NoNetwork>();
#endif
}

}  // namespace vantrel::frontends
