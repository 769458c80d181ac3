#include "frontends/common/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace vantrel::frontends {
namespace {

// libcurl wants one global initialisation before any handle exists. It is never undone: another
// client may still be alive, and the process end releases everything anyway.
bool ensure_global_init() {
  static std::once_flag once;
  static CURLcode result = CURLE_OK;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return result == CURLE_OK;
}

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Checked before curl sees the address, so that no other scheme ever gets as far as a transfer
// and curl never guesses a scheme for a bare host name.
bool is_http_address(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return false;
  return starts_with_no_case(url, "http://") || starts_with_no_case(url, "https://");
}

std::string failure(std::string_view url, std::string_view cause) {
  std::string text = "GET ";
  text.append(url);
  text.append(" failed: ");
  text.append(cause);
  return text;
}

}  // namespace

namespace detail {

struct CurlTransfer {
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  bool keeps_body = true;  // background requests report only success or failure
  std::size_t max_body = 0;
  bool body_too_large = false;
  char error_buffer[CURL_ERROR_SIZE] = {};
  std::weak_ptr<platform::CompletableRequest> owner;  // unset for blocking downloads

  CurlTransfer() = default;
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

}  // namespace detail

namespace {

std::size_t write_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<detail::CurlTransfer*>(user);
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

std::string describe_failure(detail::CurlTransfer& transfer, CURLcode code) {
  std::string cause;
  if (transfer.body_too_large || code == CURLE_FILESIZE_EXCEEDED) {
    cause = "body larger than " + std::to_string(transfer.max_body) + " bytes";
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    cause = "HTTP status " + std::to_string(status);
  } else if (transfer.error_buffer[0] != '\0') {
    cause = transfer.error_buffer;
  } else {
    cause = curl_easy_strerror(code);
  }
  return failure(transfer.url, cause);
}

// Sets every option of a transfer; the first option curl refuses ends the set-up.
CURLcode configure(detail::CurlTransfer& t, const CurlHttpOptions& options) {
  CURL* e = t.easy;
  CURLcode code = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(e, option, value);
  };
  set(CURLOPT_ERRORBUFFER, t.error_buffer);
  set(CURLOPT_URL, t.url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, options.max_redirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Signals would disturb the game's own threads; time-outs work without them.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_FAILONERROR, 1L);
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

// A ready transfer, or nullptr with the reason in `error`.
std::unique_ptr<detail::CurlTransfer> make_transfer(std::string_view url,
                                                        const CurlHttpOptions& options, bool keeps_body,
                                                        std::string& error) {
  if (!is_http_address(url)) {
    error = failure(url, "address is not http or https");
    return nullptr;
  }
  if (!ensure_global_init()) {
    error = failure(url, "libcurl could not be initialised");
    return nullptr;
  }
  auto transfer = std::make_unique<detail::CurlTransfer>();
  transfer->url = std::string(url);
  transfer->keeps_body = keeps_body;
  transfer->max_body = options.max_body_bytes;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    error = failure(url, "no curl handle");
    return nullptr;
  }
  if (const CURLcode code = configure(*transfer, options); code != CURLE_OK) {
    error = failure(url, std::string("transfer set-up refused: ") + curl_easy_strerror(code));
    return nullptr;
  }
  return transfer;
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
  if (ensure_global_init()) multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& transfer : transfers_) {
    if (auto owner = transfer->owner.lock()) owner->complete(failure(transfer->url, "cancelled"));
    curl_multi_remove_handle(multi_, transfer->easy);
  }
  transfers_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

platform::HttpResult CurlHttpClient::get_text(std::string_view url) {
  platform::HttpResult result;
  auto transfer = make_transfer(url, options_, true, result.error);
  if (!transfer) return result;
  const auto code = static_cast<CURLcode>(perform(*transfer));
  if (code == CURLE_OK) {
    result.ok = true;
    result.body = std::move(transfer->body);
  } else {
    result.error = describe_failure(*transfer, code);
  }
  return result;
}

std::shared_ptr<platform::PendingRequest> CurlHttpClient::get_async(std::string_view url) {
  auto request = std::make_shared<platform::CompletableRequest>();
  std::string error;
  auto transfer = make_transfer(url, options_, false, error);
  if (!transfer) {
    request->complete(std::move(error));
    return request;
  }
  if (multi_ == nullptr) {
    request->complete(failure(url, "no curl multi handle"));
    return request;
  }
  if (const CURLMcode code = curl_multi_add_handle(multi_, transfer->easy); code != CURLM_OK) {
    request->complete(failure(url, curl_multi_strerror(code)));
    return request;
  }
  transfer->owner = request;
  transfers_.push_back(std::move(transfer));
  // One step now puts the request on its way before the caller goes on to other, possibly
  // blocking, work; its completion is still only reported by poll().
  int running = 0;
  curl_multi_perform(multi_, &running);
  return request;
}

void CurlHttpClient::poll() {
  // Nobody can read the result of a request its owner dropped, so stop spending a connection on it.
  for (std::size_t i = transfers_.size(); i-- > 0;) {
    if (transfers_[i]->owner.expired()) remove(*transfers_[i]);
  }
  if (transfers_.empty()) return;

  int running = 0;
  curl_multi_perform(multi_, &running);
  collect(nullptr);
}

int CurlHttpClient::perform(detail::CurlTransfer& blocking) {
  // On the multi handle the background requests go on while the caller waits, and keep to their
  // own time limits instead of finding them spent at the next poll.
  if (multi_ == nullptr || curl_multi_add_handle(multi_, blocking.easy) != CURLM_OK) {
    return curl_easy_perform(blocking.easy);
  }
  std::optional<int> result;
  while (!result) {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &running); code != CURLM_OK) {
      std::snprintf(blocking.error_buffer, sizeof blocking.error_buffer, "%s", curl_multi_strerror(code));
      result = CURLE_RECV_ERROR;
      break;
    }
    result = collect(blocking.easy);
    if (!result) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
  }
  curl_multi_remove_handle(multi_, blocking.easy);
  return *result;
}

std::optional<int> CurlHttpClient::collect(void* blocking_easy) {
  std::optional<int> blocking_result;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is invalid once its handle leaves the multi handle: copy what is needed first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    if (easy == blocking_easy) {
      blocking_result = code;
      continue;
    }
    void* context = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &context);
    if (context != nullptr) finish(*static_cast<detail::CurlTransfer*>(context), code);
  }
  return blocking_result;
}

void CurlHttpClient::finish(detail::CurlTransfer& transfer, int curl_code) {
  const auto code = static_cast<CURLcode>(curl_code);
  if (auto owner = transfer.owner.lock()) {
    owner->complete(code == CURLE_OK ? std::string() : describe_failure(transfer, code));
  }
  remove(transfer);
}

void CurlHttpClient::remove(detail::CurlTransfer& transfer) {
  curl_multi_remove_handle(multi_, transfer.easy);
  const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& owned) { return owned.get() == &transfer; });
  if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace vantrel::frontends
