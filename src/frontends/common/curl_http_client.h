#pragma once

// HttpClient on libcurl for the desktop and headless front ends.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace vantrel::frontends {

namespace detail {
struct CurlWorker;  // the thread that runs every transfer, and what it shares with the client
}

struct CurlHttpOptions {
  // A host that does not answer must not hold the frame thread for long during a blocking
  // download. The connection limit covers name resolution.
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::milliseconds total_timeout{10000};
  long max_redirects = 3;
  // The texts downloaded are tiny; anything bigger is not what was asked for. Background
  // requests report only success or failure: their bodies are read and dropped, at any size.
  std::size_t max_body_bytes = std::size_t{64} * 1024;
  std::string user_agent = "Vantrel";
  // Certificates to trust instead of the system's (tests with a server of their own).
  std::string ca_file{};
  // Called on the waiting thread about every 50 ms while a blocking download runs, so that a
  // window can stay drawn and hear its close button. Returning false gives the download up: it
  // fails at once with "cancelled".
  std::function<bool()> while_waiting{};
};

// Only http and https addresses are fetched; TLS peers and host names are always verified; an
// https address never follows a redirect to plain http.
//
// Every transfer runs on a thread of the client's own, so that nothing curl does (a name resolver
// that never answers, above all) can stop the calling thread: a blocking download ends by its
// time limit whatever curl does, and poll() only hands over results that are already there.
// One client belongs to one calling thread: get_text, get_async and poll are called from it.
class CurlHttpClient final : public platform::HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  // Background requests still pending end with "cancelled".
  ~CurlHttpClient() override;

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  // Completes the background requests whose transfers have ended; never waits for one. Requests
  // whose owner has dropped them are cancelled here.
  void poll() override;

  // Background requests sent and not yet completed or cancelled.
  std::size_t active_transfers() const { return pending_.size(); }

 private:
  struct Pending {
    std::uint64_t id;
    std::string url;
    std::weak_ptr<platform::CompletableRequest> owner;
  };
  // Completes the background requests whose outcomes the worker has posted.
  void deliver();

  CurlHttpOptions options_;
  std::shared_ptr<detail::CurlWorker> worker_;
  std::vector<Pending> pending_;
  std::uint64_t next_id_ = 1;
};

}  // namespace vantrel::frontends
