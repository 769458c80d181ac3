#pragma once

// HttpClient on libcurl for the desktop and headless front ends.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace vantrel::frontends {

namespace detail {
struct CurlTransfer;  // one easy handle with its body and error buffer
}

struct CurlHttpOptions {
  // A host that does not answer must not hold the frame thread for long during a blocking download.
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::milliseconds total_timeout{10000};
  long max_redirects = 3;
  // The texts downloaded are tiny; anything bigger is not what was asked for. Background
  // requests report only success or failure: their bodies are read and dropped, at any size.
  std::size_t max_body_bytes = 64 * 1024;
  std::string user_agent = "Vantrel";
};

// Only http and https addresses are fetched; TLS peers and host names are always verified.
// One client belongs to one thread: get_async and poll are called from the same thread.
class CurlHttpClient final : public platform::HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  // One non-blocking step of every background request. Requests whose owner has dropped them
  // are cancelled here.
  void poll() override;

  // Background transfers still holding a curl handle.
  std::size_t active_transfers() const { return transfers_.size(); }

 private:
  // Runs a blocking download to its end; returns its curl code.
  int perform(detail::CurlTransfer& blocking);
  // Finishes the background transfers that have ended; returns the curl code of the blocking
  // transfer (its easy handle) if it is among them.
  std::optional<int> collect(void* blocking_easy);
  void finish(detail::CurlTransfer& transfer, int curl_code);
  void remove(detail::CurlTransfer& transfer);

  CurlHttpOptions options_;
  void* multi_ = nullptr;  // CURLM*, kept opaque so users need no curl headers
  std::vector<std::unique_ptr<detail::CurlTransfer>> transfers_;
};

}  // namespace vantrel::frontends
