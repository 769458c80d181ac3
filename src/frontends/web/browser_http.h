#pragma once

// HttpClient on the browser. Nothing blocks: the version download is a fetch that the game waits
// for as if it blocked (start_download; the engine holds the scene meanwhile), the background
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
  // A page cannot block: this fails, and names start_download instead.
  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingDownload> start_download(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  // Collects the outcome of finished fetches; requests whose owner has dropped them are forgotten.
  void poll() override;

  std::size_t running() const { return requests_.size() + downloads_.size(); }

 private:
  class Request;
  class Download;
  std::vector<std::shared_ptr<Request>> requests_;
  std::vector<std::shared_ptr<Download>> downloads_;
};

}  // namespace vantrel::web
