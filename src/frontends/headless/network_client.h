#pragma once

// The HTTP client of a native front end: libcurl where the build has it (its target defines
// VANTREL_HAS_CURL), otherwise a client that fails every request and says why.

#include <memory>

#include "frontends/headless/recording_services.h"
#include "platform/http.h"

#ifdef VANTREL_HAS_CURL
#include "frontends/common/curl_http_client.h"
#endif

namespace vantrel::headless {

inline std::unique_ptr<platform::HttpClient> make_network_client() {
#ifdef VANTREL_HAS_CURL
  return std::make_unique<frontends::CurlHttpClient>();
#else
  return std::make_unique<NoNetwork>();
#endif
}

}  // namespace vantrel::headless
