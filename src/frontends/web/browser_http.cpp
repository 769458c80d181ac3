/*
 * Runs downloads and background requests as fetches made by the page's host, known here by integer
 * ids. Starting one returns a shared object and keeps a second reference in a list; poll then has
 * the listed objects collect their outcomes, and drops those that have settled or been abandoned.
 * Outcomes are collected only in poll, so a caller that never polls never sees its request done.
 */
#include "frontends/web/browser_http.h"

#include <algorithm>

#include "frontends/web/host.h"
#include "frontends/web/web_services.h"

namespace vantrel::web {
namespace {

constexpr int kRunning = 0;
constexpr int kFailed = 2;

std::string error_of(int id) {
  std::string error = host_text([id](char* out, int size) { return vantrel_host_http_error(id, out, size); });
  return error.empty() ? std::string("the request failed") : error;
}

}  // namespace

class BrowserHttpClient::Request final : public platform::CompletableRequest {
 public:
  explicit Request(int id) : id_(id) {}
  // Gives the id up when the last owner lets go, whether or not the fetch has settled.
  ~Request() override { vantrel_host_http_forget(id_); }

  // True once the fetch has settled.
  bool collect() {
    const int state = vantrel_host_http_state(id_);
    if (state == kRunning) return false;
    // Any state but running and failed counts as success, passed on as an empty error. error_of
    // never returns an empty string, so a failure without a message stays distinct from success.
    complete(state == kFailed ? error_of(id_) : std::string());
    return true;
  }

 private:
  int id_;
};

class BrowserHttpClient::Download final : public platform::PendingDownload {
 public:
  explicit Download(int id) : id_(id) {}
  ~Download() override { vantrel_host_http_forget(id_); }
  bool done() const override { return inner_.done(); }
  const platform::HttpResult& result() const override { return inner_.result(); }

  bool collect() {
    const int state = vantrel_host_http_state(id_);
    if (state == kRunning) return false;
    platform::HttpResult result;
    result.ok = state != kFailed;
    if (result.ok) {
      result.body = host_text([this](char* out, int size) { return vantrel_host_http_body(id_, out, size); });
    } else {
      result.error = error_of(id_);
    }
    inner_.complete(std::move(result));
    return true;
  }

 private:
  int id_;
  platform::CompletableDownload inner_;
};

platform::HttpResult BrowserHttpClient::get_text(std::string_view url) {
  return {false,
          {},
          "cannot download " + std::string(url) + ": a page cannot block; the download goes through start_download"};
}

std::shared_ptr<platform::PendingDownload> BrowserHttpClient::start_download(std::string_view url) {
  // The copy gives the C call a terminated string, which a string_view need not be.
  auto download = std::make_shared<Download>(vantrel_host_http_download(std::string(url).c_str()));
  downloads_.push_back(download);
  return download;
}

std::shared_ptr<platform::PendingRequest> BrowserHttpClient::get_async(std::string_view url) {
  auto request = std::make_shared<Request>(vantrel_host_http_start(std::string(url).c_str()));
  requests_.push_back(request);
  return request;
}

void BrowserHttpClient::poll() {
  // A request held only here has no one waiting for it any more; one that settled is done.
  std::erase_if(requests_, [](const std::shared_ptr<Request>& r) { return r.use_count() == 1 || r->collect(); });
  // The count is tested first, so an abandoned download is erased without its body being read.
  std::erase_if(downloads_, [](const std::shared_ptr<Download>& d) { return d.use_count() == 1 || d->collect(); });
}

}  // namespace vantrel::web
