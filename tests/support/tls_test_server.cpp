/*
 * Serves canned answers over TLS from one background thread. The constructor makes a key and a
 * self-signed certificate, writes the certificate to a PEM file, binds a loopback socket and
 * starts the thread, which finishes each connection before it accepts the next. The calling thread
 * and the server thread share the answers and the request count under mutex_. The TLS context and
 * the descriptors are set before the thread starts and released after it is joined, so they are
 * used without the lock.
 */
#include "support/tls_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace vantrel::testing {
namespace {

void fail(const char* what) { throw std::runtime_error(std::string("TlsTestServer: ") + what); }

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is still ours to free; -1 appends it after those
// already present.
void add_extension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (extension == nullptr) fail("certificate extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A self-signed certificate for 127.0.0.1 that is its own authority.
X509* make_certificate(EVP_PKEY* key) {
  X509* certificate = X509_new();
  // The field counts from zero: 2 means X.509 version 3, which extensions require.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Both offsets are seconds from now, so a client clock up to an hour behind still finds the
  // certificate valid.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The name is copied, so its entry has to be added first. Equal issuer and subject make the
  // certificate its own root.
  X509_set_issuer_name(certificate, name);
  add_extension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  // Clients that connect to an IP address match it against this entry, not against a DNS name.
  add_extension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  // Signing comes last because the signature covers every field and extension set above; a later
  // change would invalidate it.
  if (X509_sign(certificate, key, EVP_sha256()) == 0) fail("sign");
  return certificate;
}

// Reads up to the end of the request head; returns the target of its first line.
std::string read_target(SSL* ssl) {
  std::string head;
  char buffer[1024];
  // The whole head is searched after each read, so a blank line split between two reads is still
  // found. The size is checked before reading, so the head can pass the limit by up to one buffer.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(n));
  }
  // For "GET /version HTTP/1.1" the spaces are at 3 and 12, so substr(4, 8) gives "/version".
  const std::size_t first = head.find(' ');
  const std::size_t second = head.find(' ', first + 1);
  if (first == std::string::npos || second == std::string::npos) return {};
  return head.substr(first + 1, second - first - 1);
}

}  // namespace

TlsTestServer::TlsTestServer() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (key == nullptr) fail("key");
  X509* certificate = make_certificate(key);
  auto* context = SSL_CTX_new(TLS_server_method());
  // The context takes its own references to the certificate and key, which is why both can be
  // freed further down.
  if (context == nullptr || SSL_CTX_use_certificate(context, certificate) != 1 ||
      SSL_CTX_use_PrivateKey(context, key) != 1) {
    fail("context");
  }
  context_ = context;
  // The process id and the object's address keep the files of servers that are alive together
  // apart.
  ca_file_ = "/tmp/vantrel-tls-test-" + std::to_string(::getpid()) + "-" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem";
  FILE* pem = std::fopen(ca_file_.c_str(), "w");
  if (pem == nullptr || PEM_write_X509(pem, certificate) != 1) fail("certificate file");
  std::fclose(pem);
  X509_free(certificate);
  EVP_PKEY_free(key);

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at zero, so bind picks a free one and getsockname writes it back into
  // address.
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 16) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_fds_, O_CLOEXEC) != 0) {
    fail("listen");
  }
  port_ = ntohs(address.sin_port);
  // Started last, once everything the thread reads is in place.
  thread_ = std::thread([this] { accept_loop(); });
}

TlsTestServer::~TlsTestServer() {
  const char wake = 'x';
  // The byte makes the wake pipe readable, which ends the poll in accept_loop. A connection being
  // served is finished first, and join waits for it.
  [[maybe_unused]] const ssize_t written = ::write(wake_fds_[1], &wake, 1);
  thread_.join();
  ::close(listen_fd_);
  ::close(wake_fds_[0]);
  ::close(wake_fds_[1]);
  SSL_CTX_free(static_cast<SSL_CTX*>(context_));
  std::remove(ca_file_.c_str());
}

void TlsTestServer::set_body(std::string path, std::string body) {
  const std::lock_guard lock(mutex_);
  answers_[std::move(path)] = {200, std::move(body), {}};
}

void TlsTestServer::set_redirect(std::string path, std::string location) {
  const std::lock_guard lock(mutex_);
  answers_[std::move(path)] = {302, {}, std::move(location)};
}

std::string TlsTestServer::url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::size_t TlsTestServer::request_count() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

// Counts unknown paths and unreadable requests (an empty target) too. Returns a copy, so the
// answer is sent without holding the lock.
TlsTestServer::Answer TlsTestServer::answer_for(const std::string& path) {
  const std::lock_guard lock(mutex_);
  ++requests_;
  const auto it = answers_.find(path);
  return it == answers_.end() ? Answer{} : it->second;
}

void TlsTestServer::accept_loop() {
  for (;;) {
    pollfd watched[2] = {{listen_fd_, POLLIN, 0}, {wake_fds_[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before accepting, so shutdown wins over a waiting connection.
    if (watched[1].revents != 0) return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    serve(fd);
    ::close(fd);
  }
}

void TlsTestServer::serve(int fd) {
  // A client that stalls cannot hold the server for long.
  const timeval limit{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
  // SSL_free leaves a descriptor set this way open; accept_loop closes it.
  SSL_set_fd(ssl, fd);
  // A failed handshake, such as a client that rejects the certificate, gets no answer and is not
  // counted as a request.
  if (SSL_accept(ssl) == 1) {
    const std::string target = read_target(ssl);
    const Answer answer = answer_for(target);
    std::string response =
        "HTTP/1.1 " + std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Other") + "\r\n";
    if (!answer.location.empty()) response += "Location: " + answer.location + "\r\n";
    response += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
    SSL_write(ssl, response.data(), static_cast<int>(response.size()));
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
  // OpenSSL keeps its error queue per thread, so errors left here would still be there for the
  // next connection.
  ERR_clear_error();
}

}  // namespace vantrel::testing
