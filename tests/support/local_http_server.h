#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests. It listens on an ephemeral port, serves each
// connection on its own thread, answers one request per connection and closes it. What a path
// answers is chosen by the test with a Route; unknown paths answer 404.
//
//   vantrel::testing::LocalHttpServer server;
//   server.set_route("/version", {.body = "1.1\n"});
//   server.set_route("/slow", {.body = "late", .delay_before_headers = std::chrono::seconds(5)});
//   client.get_text(server.url("/version"));

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vantrel::testing {

struct Route {
  int status = 200;
  std::string body{};
  // Waits after reading the request, before anything is sent.
  std::chrono::milliseconds delay_before_headers{0};
  // Waits between the headers and the body.
  std::chrono::milliseconds delay_after_headers{0};
  // When non-zero the body is sent one byte at a time, with this pause before each byte.
  std::chrono::milliseconds drip_interval{0};
  // When set, the answer is 302 with this Location (a path on this server or any address).
  std::string redirect_to{};
  // No Content-Length: the body ends when the connection closes.
  bool omit_content_length = false;
  // Sends a status line that is not HTTP.
  bool malformed_status_line = false;
  // Closes the connection as soon as the request has been read, without answering.
  bool close_at_once = false;

  static Route of_size(std::size_t bytes, int status = 200);
  static Route redirect(std::string location);
};

class LocalHttpServer {
 public:
  LocalHttpServer();
  // Returns promptly even while connections are stalled in a delay or a client stops reading.
  ~LocalHttpServer();

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Safe to call while requests are being served; later requests see the new route.
  void set_route(std::string path, Route route);

  std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by `path`.
  std::string url(std::string_view path) const;

  // Connections accepted and requests read so far (a client that sends nothing counts only as a
  // connection).
  std::size_t connection_count() const;
  std::size_t request_count() const;

 private:
  void accept_loop();
  void serve(int fd);
  // Sleeps for `duration` unless the server stops first; returns false when stopping.
  bool pause(std::chrono::milliseconds duration);
  Route route_for(const std::string& path);

  int listen_fd_ = -1;
  int wake_fds_[2] = {-1, -1};  // a pipe that wakes the accept loop at shutdown
  std::uint16_t port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stop_signal_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::set<int> open_fds_;
  std::vector<std::thread> connection_threads_;
  std::size_t connections_ = 0;
  std::size_t requests_ = 0;
  std::thread accept_thread_;
};

}  // namespace vantrel::testing
