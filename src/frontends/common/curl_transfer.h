#pragma once

// One libcurl transfer: its easy handle with every option set, the body it gathers and the words
// for its failure. Used by CurlHttpClient's worker thread; nothing here touches a multi handle.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frontends/common/curl_http_client.h"

namespace vantrel::frontends::detail {

struct CurlTransfer {
  void* easy = nullptr;  // CURL*
  std::uint64_t id = 0;
  std::string url;
  std::string body;
  bool keeps_body = true;  // background requests report only success or failure
  std::size_t max_body = 0;
  bool body_too_large = false;
  char error_buffer[256] = {};  // CURL_ERROR_SIZE

  CurlTransfer() = default;
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();
};

// What a finished transfer reports back to the thread that asked for it.
struct CurlOutcome {
  std::uint64_t id = 0;
  bool ok = false;
  std::string body;
  std::string error;
};

// libcurl's one global initialisation, done once; false when it failed.
bool curl_ready();

// "GET URL failed: CAUSE".
std::string curl_failure(std::string_view url, std::string_view cause);

// A transfer ready to be added to a multi handle, or nullptr with the reason in `error`.
std::unique_ptr<CurlTransfer> make_transfer(std::string_view url, const CurlHttpOptions& options, bool keeps_body,
                                            std::string& error);

// The outcome of a transfer that ended with curl code `code`.
CurlOutcome outcome_of(CurlTransfer& transfer, int code);

}  // namespace vantrel::frontends::detail
