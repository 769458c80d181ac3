#pragma once

// The HTTP client of a native front end: libcurl where the build has it, otherwise a client that
// fails every request and says why.

#include <functional>
#include <memory>

#include "platform/http.h"

namespace vantrel::frontends {

// `while_waiting` is called about every 50 ms while a blocking download runs; returning false
// gives the download up (see CurlHttpOptions).
std::unique_ptr<platform::HttpClient> make_network_client(std::function<bool()> while_waiting = {});

}  // namespace vantrel::frontends
