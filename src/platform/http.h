#pragma once

// The HTTP client: a blocking download of a text, and a request that runs in the background and
// reports at completion an error text or none. A step that must wait for a download as if it
// blocked starts it with start_download() and waits with co_await WaitDownload (platform/task.h):
// where the client can block, the download has ended when start_download() returns; where it
// cannot (a web page), the engine holds the scene's later steps until it ends.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel::platform {

struct HttpResult {
  bool ok = false;
  std::string body;  // the whole body when ok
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

// A download that a step waits for as if it blocked: done, then its result.
class PendingDownload : public PendingRequest {
 public:
  // After done(): the whole body, or why the download failed.
  virtual const HttpResult& result() const = 0;
  const std::string& error() const override { return result().error; }
};

// A download that its client completes once.
class CompletableDownload final : public PendingDownload {
 public:
  bool done() const override { return done_; }
  const HttpResult& result() const override { return result_; }
  void complete(HttpResult result) {
    result_ = std::move(result);
    done_ = true;
  }

 private:
  bool done_ = false;
  HttpResult result_;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Blocks until the whole body has come or the download failed.
  virtual HttpResult get_text(std::string_view url) = 0;
  // Starts a download that a step waits for as if it blocked. This one blocks in get_text() and
  // returns it ended; a client that cannot block returns it running and completes it during
  // later poll() calls.
  virtual std::shared_ptr<PendingDownload> start_download(std::string_view url) {
    auto download = std::make_shared<CompletableDownload>();
    download->complete(get_text(url));
    return download;
  }
  // Sends a GET and returns at once; the request completes during later poll() calls.
  virtual std::shared_ptr<PendingRequest> get_async(std::string_view url) = 0;
  // Advances background requests without blocking; the engine calls it once per frame.
  virtual void poll() {}
};

}  // namespace vantrel::platform
