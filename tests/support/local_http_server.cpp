/*
 * Serves preset routes over HTTP on a loopback port. One thread accepts connections and starts a
 * thread for each, which reads one request, copies its route, sends the response with the route's
 * delays and closes the socket. A mutex guards the routes, counters, open sockets and stop flag
 * shared with the test's thread. Shutdown sets the flag first, then wakes the blocked threads, and
 * joins the accept thread before the connection threads.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vantrel::testing {
namespace {

// The limit is tested before each read, so a head of exactly 16384 bytes still gets one more read
// and can reach 18432 bytes.
constexpr std::size_t kMaxRequestBytes = std::size_t{16} * 1024;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string("LocalHttpServer: ") + what + ": " + std::strerror(errno));
}

const char* reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

bool send_all(int fd, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a client that has hung up into an error return; without it SIGPIPE could
    // end the whole test process. A send may also take only part of the data, hence the loop.
    const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads up to the blank line that ends the request head; returns the request target, or nothing
// when the client closed, stalled until shutdown, or sent no usable request line.
std::optional<std::string> read_request_target(int fd) {
  std::string head;
  char buffer[2048];
  while (head.find("\r\n\r\n") == std::string::npos) {
    if (head.size() > kMaxRequestBytes) return std::nullopt;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the client closed or that the destructor shut the socket down; either way
    // the request can no longer be completed.
    if (got <= 0) return std::nullopt;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  // For "GET /version?x=1 HTTP/1.1" the spaces are at 3 and 16, so the target is the 12 characters
  // between them, and cutting the query leaves "/version" as the route key.
  const std::size_t first_space = head.find(' ');
  if (first_space == std::string::npos) return std::nullopt;
  const std::size_t second_space = head.find(' ', first_space + 1);
  if (second_space == std::string::npos) return std::nullopt;
  std::string target = head.substr(first_space + 1, second_space - first_space - 1);
  if (const std::size_t query = target.find('?'); query != std::string::npos) target.resize(query);
  return target;
}

std::string response_head(const Route& route) {
  std::string head;
  if (route.malformed_status_line) {
    head = "HTTP/1.1 2x0 Broken\r\n";
  } else {
    head = "HTTP/1.1 " + std::to_string(route.status) + " " + reason_phrase(route.status) + "\r\n";
  }
  head += "Content-Type: text/plain; charset=utf-8\r\n";
  // Without a length, the client can find the end of the body only by the connection closing,
  // which serve does after the last byte.
  if (!route.omit_content_length) {
    head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
  }
  if (!route.redirect_to.empty()) head += "Location: " + route.redirect_to + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

}  // namespace

Route Route::of_size(std::size_t bytes, int status) {
  Route route;
  route.status = status;
  route.body.reserve(bytes);
  // The letters repeat every 26 bytes, so a body of 28 ends in "ab" and lost or shifted bytes can
  // show in a comparison.
  for (std::size_t i = 0; i < bytes; ++i) route.body.push_back(static_cast<char>('a' + i % 26));
  return route;
}

Route Route::redirect(std::string location) {
  Route route;
  route.status = 302;
  route.redirect_to = std::move(location);
  return route;
}

LocalHttpServer::LocalHttpServer() {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) fail("socket");
  const int yes = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the kernel picks a free port, so parallel test runs do not collide
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(listen_fd_);
    fail("bind");
  }
  socklen_t length = sizeof address;
  // getsockname replaces the zero port in the address with the one the kernel chose, which url()
  // then hands out.
  if (::listen(listen_fd_, 64) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_fds_, O_CLOEXEC) != 0) {
    ::close(listen_fd_);
    fail("listen");
  }
  port_ = ntohs(address.sin_port);
  // The thread starts last because its loop uses the listening socket and the wake pipe straight
  // away.
  accept_thread_ = std::thread([this] { accept_loop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the accept loop either registered its socket before this and has it
    // shut down below, or sees the flag and closes the socket itself.
    stopping_ = true;
    // Wakes connection threads blocked in recv or send on a client that has stalled.
    for (const int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
  }
  stop_signal_.notify_all();
  const char wake = 'x';
  [[maybe_unused]] const ssize_t written = ::write(wake_fds_[1], &wake, 1);
  accept_thread_.join();
  // The accept loop has ended, so no thread is added any more.
  for (std::thread& thread : connection_threads_) thread.join();
  ::close(listen_fd_);
  ::close(wake_fds_[0]);
  ::close(wake_fds_[1]);
}

void LocalHttpServer::set_route(std::string path, Route route) {
  std::lock_guard lock(mutex_);
  // An existing route is replaced. Requests that already looked theirs up keep their own copy, so
  // a test can change the answer while a slow response is under way.
  routes_[std::move(path)] = std::move(route);
}

std::string LocalHttpServer::url(std::string_view path) const {
  std::string text = "http://127.0.0.1:" + std::to_string(port_);
  text.append(path);
  return text;
}

std::size_t LocalHttpServer::connection_count() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

// Requests are counted at route lookup, before any delay, and unknown paths count too. A test can
// thus wait until a slow request has arrived.
std::size_t LocalHttpServer::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::accept_loop() {
  for (;;) {
    pollfd watched[2] = {{listen_fd_, POLLIN, 0}, {wake_fds_[0], POLLIN, 0}};
    // The poll has no timeout, so an idle server leaves it at shutdown only through the byte
    // written to the wake pipe.
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(fd);
      return;
    }
    // Registering the socket and adding its thread under one lock keeps the two in step for the
    // destructor.
    open_fds_.insert(fd);
    ++connections_;
    connection_threads_.emplace_back([this, fd] { serve(fd); });
  }
}

bool LocalHttpServer::pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // The predicate is tested before waiting, so a zero delay returns at once, and spurious wakeups
  // do not shorten a pause. False means that the server is stopping and the caller must give up.
  return !stop_signal_.wait_for(lock, duration, [this] { return stopping_; });
}

Route LocalHttpServer::route_for(const std::string& path) {
  std::lock_guard lock(mutex_);
  ++requests_;
  if (const auto it = routes_.find(path); it != routes_.end()) return it->second;
  Route missing;
  missing.status = 404;
  missing.body = "no route for " + path;
  return missing;
}

void LocalHttpServer::serve(int fd) {
  // The lambda lets each early return end only the exchange, so the cleanup below runs on every
  // one of these paths.
  [&] {
    const std::optional<std::string> target = read_request_target(fd);
    if (!target) return;
    const Route route = route_for(*target);
    if (route.close_at_once) return;
    if (!pause(route.delay_before_headers)) return;
    if (!send_all(fd, response_head(route))) return;
    if (!pause(route.delay_after_headers)) return;
    if (route.drip_interval.count() == 0) {
      send_all(fd, route.body);
      return;
    }
    for (const char byte : route.body) {
      // The pause comes before each byte, the first included: 3 bytes at 100 ms take at least 300
      // ms.
      if (!pause(route.drip_interval) || !send_all(fd, std::string_view(&byte, 1))) return;
    }
  }();
  // Closed under the lock so that the destructor never shuts down a number reused by a new socket.
  std::lock_guard lock(mutex_);
  open_fds_.erase(fd);
  ::close(fd);
}

}  // namespace vantrel::testing
