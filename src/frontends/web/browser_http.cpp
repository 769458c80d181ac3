#include "frontends/web/browser_http.h"

#include <algorithm>
#include <cstdlib>

#include "frontends/web/host.h"
#include "frontends/web/web_services.h"

namespace vantrel::web {

class BrowserHttpClient::Request final : public platform::CompletableRequest {
 public:
  explicit Request(int id) : id_(id) {}
  ~Request() override { vantrel_host_http_forget(id_); }

  // True once the fetch has settled.
  bool collect() {
    const int state = vantrel_host_http_state(id_);
    if (state == 0) return false;
    std::string error;
    if (state == 2) {
      error = host_text([this](char* out, int size) { return vantrel_host_http_error(id_, out, size); });
      if (error.empty()) error = "the request failed";
    }
    complete(std::move(error));
    return true;
  }

 private:
  int id_;
};

platform::HttpResult BrowserHttpClient::get_text(std::string_view url) {
  char* text = nullptr;
  const bool ok = vantrel_host_http_get_text(std::string(url).c_str(), &text) == 1;
  platform::HttpResult result;
  result.ok = ok;
  (ok ? result.body : result.error) = text ? std::string(text) : std::string();
  std::free(text);
  return result;
}

std::shared_ptr<platform::PendingRequest> BrowserHttpClient::get_async(std::string_view url) {
  auto request = std::make_shared<Request>(vantrel_host_http_start(std::string(url).c_str()));
  requests_.push_back(request);
  return request;
}

void BrowserHttpClient::poll() {
  // A request held only here has no one waiting for it any more; one that settled is done.
  std::erase_if(requests_, [](const std::shared_ptr<Request>& r) { return r.use_count() == 1 || r->collect(); });
}

}  // namespace vantrel::web
