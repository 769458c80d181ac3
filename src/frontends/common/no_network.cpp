/*
 * Both calls fail on the spot with a message that names the address; get_async returns a request
 * that is already completed, so its caller needs no poll().
 */
#include "frontends/common/no_network.h"

#include <string>

namespace vantrel::frontends {

platform::HttpResult NoNetwork::get_text(std::string_view url) {
  return {false, {}, "cannot download " + std::string(url) + ": this build has no network client"};
}

std::shared_ptr<platform::PendingRequest> NoNetwork::get_async(std::string_view url) {
  auto request = std::make_shared<platform::CompletableRequest>();
  request->complete("cannot request " + std::string(url) + ": this build has no network client");
  return request;
}

}  // namespace vantrel::frontends
