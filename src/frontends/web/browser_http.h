#pragma once

// HttpClient on the browser: the blocking download is a synchronous XMLHttpRequest, the background
// request a fetch whose resolution alone counts as success (an opaque answer of another origin
// cannot be read, and needs no permission of that origin).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace vantrel::web {

class BrowserHttpClient final : public platform::HttpClient {
 public:
  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  // Collects the outcome of finished fetches; requests whose owner has dropped them are forgotten.
  void poll() override;

  std::size_t running() const { return requests_.size(); }

 private:
  class Request;
  std::vector<std::shared_ptr<Request>> requests_;
};

}  // namespace vantrel::web
