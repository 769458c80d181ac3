/*
 * Answers HTTP calls with values set by the test and logs addresses and call order. Asynchronous
 * requests either finish before they are returned or are kept in sending order, so that the test
 * can finish them later by index.
 */
#include "support/fake_http.h"

#include <gtest/gtest.h>

namespace vantrel::testing {

platform::HttpResult FakeHttp::get_text(std::string_view url) {
  downloads.emplace_back(url);
  order.push_back("get_text " + std::string(url));
  // The callback runs before the answer is copied, so it can still change what this call returns.
  if (while_blocking) while_blocking();
  return download;
}

std::shared_ptr<platform::PendingRequest> FakeHttp::get_async(std::string_view url) {
  probes.emplace_back(url);
  order.push_back("get_async " + std::string(url));
  auto request = std::make_shared<platform::CompletableRequest>();
  if (hold_probes) {
    held_.push_back(request);
  } else {
    request->complete(probe_error);
  }
  return request;
}

std::shared_ptr<platform::PendingDownload> FakeHttp::start_download(std::string_view url) {
  if (!hold_downloads) return HttpClient::start_download(url);
  downloads.emplace_back(url);
  order.push_back("start_download " + std::string(url));
  held_downloads_.push_back(std::make_shared<platform::CompletableDownload>());
  return held_downloads_.back();
}

void FakeHttp::end_download(std::size_t index, platform::HttpResult result) {
  // A failed ASSERT_LT returns from the function, so a wrong index fails the test without reaching
  // the vector.
  ASSERT_LT(index, held_downloads_.size()) << "no held download " << index;
  held_downloads_[index]->complete(std::move(result));
}

void FakeHttp::complete(std::size_t index, std::string error) {
  ASSERT_LT(index, held_.size()) << "no held request " << index;
  held_[index]->complete(std::move(error));
}

}  // namespace vantrel::testing
