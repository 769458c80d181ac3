#pragma once

// A small HTTPS server on 127.0.0.1 for tests, with a certificate made when it starts (for the
// address 127.0.0.1, valid one day) and written to ca_file() for the client to trust. It serves
// one connection at a time: a path answers a body, a redirect, or 404.
//
//   vantrel::testing::TlsTestServer tls;
//   tls.set_redirect("/old", "http://127.0.0.1:8080/version");
//   options.ca_file = tls.ca_file();

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vantrel::testing {

class TlsTestServer {
 public:
  TlsTestServer();
  ~TlsTestServer();

  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  void set_body(std::string path, std::string body);
  void set_redirect(std::string path, std::string location);

  // "https://127.0.0.1:PORT" followed by `path`.
  std::string url(std::string_view path) const;
  const std::string& ca_file() const { return ca_file_; }
  std::size_t request_count() const;

 private:
  struct Answer {
    int status = 404;
    std::string body;
    std::string location;
  };
  void accept_loop();
  void serve(int fd);
  Answer answer_for(const std::string& path);

  void* context_ = nullptr;  // SSL_CTX*
  int listen_fd_ = -1;
  int wake_fds_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::string ca_file_;
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::size_t requests_ = 0;
  std::thread thread_;
};

}  // namespace vantrel::testing
