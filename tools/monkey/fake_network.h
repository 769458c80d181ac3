#pragma once

// A network for the monkey that answers at random from a seed, never blocks and never leaves the
// process. Downloads of the version file give the installed version, another version, a text that
// is no number, or fail; background requests (the connectivity probe) succeed or fail after a
// few polls. The monkey reads back which answers a step got, to know what the version check had
// to do with them.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/http.h"

namespace vantrel::monkey {

enum class VersionAnswer { Same, Other, NotANumber, Failed };

const char* describe(VersionAnswer answer);

class FakeNetwork final : public platform::HttpClient {
 public:
  // The installed version must be one of the texts that read as 1.1.
  explicit FakeNetwork(std::uint64_t seed);

  platform::HttpResult get_text(std::string_view url) override;
  std::shared_ptr<platform::PendingRequest> get_async(std::string_view url) override;
  void poll() override;

  // The answers given to blocking downloads since the last call, oldest first.
  std::vector<VersionAnswer> take_answers();
  std::uint64_t downloads() const { return downloads_; }
  std::uint64_t probes() const { return probes_; }
  std::uint64_t failed_probes() const { return failed_probes_; }

  static constexpr const char* kInstalledVersion = "1.1";

 private:
  class Request;
  std::mt19937_64 random_;
  std::vector<std::weak_ptr<Request>> pending_;
  std::vector<VersionAnswer> answers_;
  std::uint64_t downloads_ = 0;
  std::uint64_t probes_ = 0;
  std::uint64_t failed_probes_ = 0;
};

}  // namespace vantrel::monkey
