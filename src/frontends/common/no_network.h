#pragma once

// The HTTP client of a build without one: every request fails, and says why.

#include <memory>
#include <string_view>

#include "platform/http.h"

namespace vantrel::frontends {

class NoNetwork final : public platform::HttpClient {
 public:
  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
};

}  // namespace vantrel::frontends
