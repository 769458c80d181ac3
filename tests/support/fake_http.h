#pragma once

// An HTTP client whose answers the test sets. Blocking downloads answer `download`; background
// requests (the probes) complete at once with `probe_error` (empty: success), or, while
// `hold_probes` is set, when the test completes them. Downloads waited for as if they blocked
// end at once with `download`, or, while `hold_downloads` is set, when the test ends them (a
// client that cannot block, as on a web page).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace vantrel::testing {

class FakeHttp final : public platform::HttpClient {
 public:
  platform::HttpResult download{true, "1.1\n", {}};
  std::string probe_error;
  bool hold_probes = false;
  bool hold_downloads = false;
  std::vector<std::string> downloads;  // addresses of blocking downloads
  std::vector<std::string> probes;  // addresses of background requests
  std::vector<std::string> order;  // "get_text URL" and "get_async URL", as called
  // Called inside a blocking download, as a window's client calls its waiting callback.
  std::function<void()> while_blocking;

  FakeHttp() = default;
  // No network at all: every request fails with `reason`.
  explicit FakeHttp(const std::string& offline_reason)
      : download{false, {}, offline_reason}, probe_error(offline_reason) {}

  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  std::shared_ptr<platform::PendingDownload> start_download(std::string_view url) override;
  // Completes the held request of that index (in the order they were sent).
  void complete(std::size_t index, std::string error);
  // Ends the held download of that index with `result`.
  void end_download(std::size_t index, platform::HttpResult result);

 private:
  std::vector<std::shared_ptr<platform::CompletableRequest>> held_;
  std::vector<std::shared_ptr<platform::CompletableDownload>> held_downloads_;
};

}  // namespace vantrel::testing
