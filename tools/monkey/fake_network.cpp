#include "monkey/fake_network.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vantrel::monkey {
namespace {

struct Body {
  VersionAnswer answer;
  std::string_view text;
};

// Published texts and what each one means next to an installed "1.1". The same number written
// differently must count as the same version; anything the parser refuses is no number.
constexpr std::array<Body, 16> kBodies = {{
    {VersionAnswer::Same, "1.1"},
    {VersionAnswer::Same, "1.1\n"},
    {VersionAnswer::Same, " 1.10 \r\n"},
    {VersionAnswer::Same, "1.1e0"},
    {VersionAnswer::Same, "+1.1"},
    {VersionAnswer::Same, "11e-1"},
    {VersionAnswer::Other, "2.0"},
    {VersionAnswer::Other, "1.0\n"},
    {VersionAnswer::Other, "1,1"},
    {VersionAnswer::Other, "-1.1"},
    {VersionAnswer::NotANumber, ""},
    {VersionAnswer::NotANumber, "one point one"},
    {VersionAnswer::NotANumber, "1.1.1"},
    {VersionAnswer::NotANumber, "v1.1"},
    {VersionAnswer::NotANumber, "<html>404</html>"},
    {VersionAnswer::NotANumber, "1e99"},
}};

}  // namespace

const char* describe(VersionAnswer answer) {
  switch (answer) {
    case VersionAnswer::Same: return "the installed version";
    case VersionAnswer::Other: return "another version";
    case VersionAnswer::NotANumber: return "a text that is no number";
    case VersionAnswer::Failed: return "a failed download";
  }
  return "?";
}

class FakeNetwork::Request final : public platform::CompletableRequest {
 public:
  Request(int polls_left, std::string error) : polls_left_(polls_left), outcome_(std::move(error)) {}
  // One poll of the network; true once the request has completed.
  bool step() {
    if (done()) return true;
    if (polls_left_-- > 0) return false;
    complete(outcome_);
    return true;
  }

 private:
  int polls_left_;
  std::string outcome_;
};

FakeNetwork::FakeNetwork(std::uint64_t seed) : random_(seed ^ 0x6E657477u) {}

platform::HttpResult FakeNetwork::get_text(std::string_view url) {
  ++downloads_;
  // Mostly the installed version, so that the home screen stays usable; the update screen is a
  // dead end until the next launch.
  const auto roll = random_() % 100;
  if (roll < 12) {
    answers_.push_back(VersionAnswer::Failed);
    return {false, {}, "GET " + std::string(url) + " failed: connection refused (fake network)"};
  }
  const Body* body = nullptr;
  if (roll < 80) {
    body = &kBodies[random_() % 6];
  } else if (roll < 86) {
    body = &kBodies[6 + random_() % 4];
  } else {
    body = &kBodies[10 + random_() % 6];
  }
  answers_.push_back(body->answer);
  return {true, std::string(body->text), {}};
}

std::shared_ptr<platform::PendingRequest> FakeNetwork::get_async(std::string_view url) {
  ++probes_;
  const bool fails = random_() % 100 < 35;
  if (fails) ++failed_probes_;
  const int polls = static_cast<int>(random_() % 12);
  auto request =
      std::make_shared<Request>(polls, fails ? "GET " + std::string(url) + " failed: timed out (fake network)" : "");
  // Some requests complete before the caller even waits, as a fast answer would.
  if (polls == 0) request->step();
  pending_.push_back(request);
  return request;
}

void FakeNetwork::poll() {
  for (auto& weak : pending_) {
    if (auto request = weak.lock()) {
      if (request->step()) weak.reset();
    }
  }
  std::erase_if(pending_, [](const auto& weak) { return weak.expired(); });
}

std::vector<VersionAnswer> FakeNetwork::take_answers() {
  std::vector<VersionAnswer> taken;
  taken.swap(answers_);
  return taken;
}

}  // namespace vantrel::monkey
