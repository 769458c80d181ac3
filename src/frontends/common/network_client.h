#pragma once

// The HTTP client of a native front end: libcurl where the build has it, otherwise a client that
// fails every request and says why.

#include <memory>

#include "platform/http.h"

namespace vantrel::frontends {

std::unique_ptr<platform::HttpClient> make_network_client();

}  // namespace vantrel::frontends
