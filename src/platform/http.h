#pragma once

// The HTTP client: a blocking download of a text, and a request that runs in the background and
// reports at completion an error text or none.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel::platform {

struct HttpResult {
  bool ok = false;
  std::string body;   // the whole body when ok
  std::string error;  // why it failed, when not ok
};

class PendingRequest {
 public:
  virtual ~PendingRequest() = default;
  virtual bool done() const = 0;
  // After done(): empty when the request succeeded, otherwise why it failed (no connection, a
  // transport error, or an HTTP status of 400 or more).
  virtual const std::string& error() const = 0;
};

// A request that its client completes once, with an error text or none.
class CompletableRequest : public PendingRequest {
 public:
  bool done() const override { return done_; }
  const std::string& error() const override { return error_; }
  void complete(std::string error = {}) {
    error_ = std::move(error);
    done_ = true;
  }

 private:
  bool done_ = false;
  std::string error_;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Blocks until the whole body has come or the download failed.
  virtual HttpResult get_text(std::string_view url) = 0;
  // Sends a GET and returns at once; the request completes during later poll() calls.
  virtual std::shared_ptr<PendingRequest> get_async(std::string_view url) = 0;
  // Advances background requests without blocking; the engine calls it once per frame.
  virtual void poll() {}
};

}  // namespace vantrel::platform
