#include "frontends/common/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace vantrel::frontends::detail {
namespace {

static_assert(sizeof(CurlTransfer::error_buffer) == CURL_ERROR_SIZE);

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

bool is_https_address(std::string_view url) { return starts_with_no_case(url, "https://"); }

// Checked before curl sees the address, so that no other scheme ever gets as far as a transfer
// and curl never guesses a scheme for a bare host name.
bool is_http_address(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return false;
  return starts_with_no_case(url, "http://") || is_https_address(url);
}

std::size_t write_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransfer*>(user);
  const std::size_t bytes = size * count;
  if (!transfer.keeps_body) return bytes;
  if (bytes > transfer.max_body - transfer.body.size()) {
    // Taking fewer bytes than offered makes curl abort the transfer with a write error.
    transfer.body_too_large = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// Sets every option of a transfer; the first option curl refuses ends the set-up.
CURLcode configure(CurlTransfer& t, const CurlHttpOptions& options) {
  CURL* e = t.easy;
  CURLcode code = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(e, option, value);
  };
  set(CURLOPT_ERRORBUFFER, t.error_buffer);
  set(CURLOPT_URL, t.url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // What was asked for over TLS is never read from a plain-text answer a redirect points to.
  set(CURLOPT_REDIR_PROTOCOLS_STR, is_https_address(t.url) ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, options.max_redirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.ca_file.empty()) set(CURLOPT_CAINFO, options.ca_file.c_str());
  // Signals would disturb the game's own threads; time-outs work without them.
  set(CURLOPT_NOSIGNAL, 1L);
  // A transfer that times out while the name is still being resolved leaves the resolver thread
  // to end on its own instead of waiting for it: a resolver that never answers must not hold the
  // client's thread past the time limits.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_FAILONERROR, 1L);
  // The connection limit covers name resolution too.
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout.count()));
  // Refuses early when the server announces a length; the write callback catches the rest.
  if (t.keeps_body) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.max_body));
  set(CURLOPT_WRITEFUNCTION, &write_body);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
  set(CURLOPT_PRIVATE, static_cast<void*>(&t));
  if (!options.user_agent.empty()) set(CURLOPT_USERAGENT, options.user_agent.c_str());
  return code;
}

std::string describe_failure(CurlTransfer& transfer, CURLcode code) {
  std::string cause;
  if (transfer.body_too_large || code == CURLE_FILESIZE_EXCEEDED) {
    cause = "body larger than " + std::to_string(transfer.max_body) + " bytes";
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(transfer.easy), CURLINFO_RESPONSE_CODE, &status);
    cause = "HTTP status " + std::to_string(status);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL && is_https_address(transfer.url)) {
    cause = "redirected away from https";
    if (transfer.error_buffer[0] != '\0') cause += std::string(" (") + transfer.error_buffer + ")";
  } else if (transfer.error_buffer[0] != '\0') {
    cause = transfer.error_buffer;
  } else {
    cause = curl_easy_strerror(code);
  }
  return curl_failure(transfer.url, cause);
}

}  // namespace

CurlTransfer::~CurlTransfer() {
  if (easy != nullptr) curl_easy_cleanup(static_cast<CURL*>(easy));
}

// libcurl wants one global initialisation before any handle exists. It is never undone: another
// client may still be alive, and the process end releases everything anyway.
bool curl_ready() {
  static std::once_flag once;
  static CURLcode result = CURLE_OK;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return result == CURLE_OK;
}

std::string curl_failure(std::string_view url, std::string_view cause) {
  std::string text = "GET ";
  text.append(url);
  text.append(" failed: ");
  text.append(cause);
  return text;
}

std::unique_ptr<CurlTransfer> make_transfer(std::string_view url, const CurlHttpOptions& options, bool keeps_body,
                                            std::string& error) {
  if (url.empty()) {
    error = "no address is set";
    return nullptr;
  }
  if (!is_http_address(url)) {
    error = curl_failure(url, "address is not http or https");
    return nullptr;
  }
  if (!curl_ready()) {
    error = curl_failure(url, "libcurl could not be initialised");
    return nullptr;
  }
  auto transfer = std::make_unique<CurlTransfer>();
  transfer->url = std::string(url);
  transfer->keeps_body = keeps_body;
  transfer->max_body = options.max_body_bytes;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    error = curl_failure(url, "no curl handle");
    return nullptr;
  }
  if (const CURLcode code = configure(*transfer, options); code != CURLE_OK) {
    error = curl_failure(url, std::string("transfer set-up refused: ") + curl_easy_strerror(code));
    return nullptr;
  }
  return transfer;
}

CurlOutcome outcome_of(CurlTransfer& transfer, int code) {
  CurlOutcome outcome;
  outcome.id = transfer.id;
  if (code == CURLE_OK) {
    outcome.ok = true;
    outcome.body = std::move(transfer.body);
  } else {
    outcome.error = describe_failure(transfer, static_cast<CURLcode>(code));
  }
  return outcome;
}

}  // namespace vantrel::frontends::detail
