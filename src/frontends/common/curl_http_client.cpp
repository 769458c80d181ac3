#include "frontends/common/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "frontends/common/curl_transfer.h"

namespace vantrel::frontends {
namespace {

using Clock = std::chrono::steady_clock;
using detail::CurlOutcome;
using detail::CurlTransfer;

// Past its own limit curl normally ends a transfer by itself; the waiting side gives up this much
// later, in case curl cannot.
constexpr std::chrono::milliseconds kGrace{250};
constexpr std::chrono::milliseconds kWaitingCallPeriod{50};
// How long the destructor lets the thread finish before leaving it to end on its own.
constexpr std::chrono::milliseconds kStopWait{1000};

}  // namespace

namespace detail {

// What the client and its thread share. Every field is guarded by `mutex`; the multi handle is
// used by the thread only, except for curl_multi_wakeup, which is called under the lock so that
// it never meets the clean-up.
struct CurlWorker {
  std::mutex mutex;
  std::condition_variable changed;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<CurlTransfer>> incoming;
  std::vector<std::uint64_t> cancels;
  std::vector<CurlOutcome> outcomes;
  bool stopping = false;
  bool stopped = false;
  std::thread thread;

  void wake() {
    if (multi != nullptr) curl_multi_wakeup(multi);
  }
  void submit(std::unique_ptr<CurlTransfer> transfer) {
    const std::lock_guard lock(mutex);
    incoming.push_back(std::move(transfer));
    wake();
  }
  void cancel(const std::vector<std::uint64_t>& ids) {
    if (ids.empty()) return;
    const std::lock_guard lock(mutex);
    cancels.insert(cancels.end(), ids.begin(), ids.end());
    wake();
  }
  // The outcome of transfer `id`, if posted. Called with the lock held.
  std::optional<CurlOutcome> extract(std::uint64_t id) {
    const auto it = std::find_if(outcomes.begin(), outcomes.end(), [&](const CurlOutcome& o) { return o.id == id; });
    if (it == outcomes.end()) return std::nullopt;
    CurlOutcome outcome = std::move(*it);
    outcomes.erase(it);
    return outcome;
  }
};

namespace {

void drop(CURLM* multi, std::vector<std::unique_ptr<CurlTransfer>>& running, const CurlTransfer* which) {
  const auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t.get() == which; });
  if (it == running.end()) return;
  curl_multi_remove_handle(multi, (*it)->easy);
  running.erase(it);
}

// Runs one step of every transfer; returns the outcomes of those that ended.
std::vector<CurlOutcome> step(CURLM* multi, std::vector<std::unique_ptr<CurlTransfer>>& running) {
  std::vector<CurlOutcome> ended;
  if (running.empty()) return ended;
  int still_running = 0;
  if (const CURLMcode code = curl_multi_perform(multi, &still_running); code != CURLM_OK) {
    for (const auto& t : running) {
      ended.push_back({t->id, false, {}, curl_failure(t->url, curl_multi_strerror(code))});
      curl_multi_remove_handle(multi, t->easy);
    }
    running.clear();
    return ended;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is invalid once its handle leaves the multi handle: copy what is needed first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    void* context = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &context);
    auto* transfer = static_cast<CurlTransfer*>(context);
    if (transfer == nullptr) continue;
    ended.push_back(outcome_of(*transfer, code));
    drop(multi, running, transfer);
  }
  return ended;
}

void run(const std::shared_ptr<CurlWorker>& w) {
  CURLM* const multi = w->multi;
  std::vector<std::unique_ptr<CurlTransfer>> running;
  for (;;) {
    std::vector<std::unique_ptr<CurlTransfer>> added;
    std::vector<std::uint64_t> cancelled;
    bool stop = false;
    {
      const std::lock_guard lock(w->mutex);
      added.swap(w->incoming);
      cancelled.swap(w->cancels);
      stop = w->stopping;
    }
    std::vector<CurlOutcome> ended;
    for (auto& transfer : added) {
      if (const CURLMcode code = curl_multi_add_handle(multi, transfer->easy); code != CURLM_OK) {
        ended.push_back({transfer->id, false, {}, curl_failure(transfer->url, curl_multi_strerror(code))});
      } else {
        running.push_back(std::move(transfer));
      }
    }
    for (const std::uint64_t id : cancelled) {
      const auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->id == id; });
      if (it != running.end()) drop(multi, running, it->get());
    }
    if (stop) break;
    for (CurlOutcome& outcome : step(multi, running)) ended.push_back(std::move(outcome));
    if (!ended.empty()) {
      {
        const std::lock_guard lock(w->mutex);
        for (CurlOutcome& outcome : ended) w->outcomes.push_back(std::move(outcome));
      }
      w->changed.notify_all();
    }
    // Sleeps until a socket is ready, curl's next time-out, or a wake-up from the client.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
  running.clear();
  {
    const std::lock_guard lock(w->mutex);
    curl_multi_cleanup(multi);
    w->multi = nullptr;
    w->stopped = true;
  }
  w->changed.notify_all();
}

}  // namespace
}  // namespace detail

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
  if (!detail::curl_ready()) return;
  auto worker = std::make_shared<detail::CurlWorker>();
  worker->multi = curl_multi_init();
  if (worker->multi == nullptr) return;
  try {
    worker->thread = std::thread([worker] { detail::run(worker); });
  } catch (const std::system_error&) {
    curl_multi_cleanup(worker->multi);
    return;
  }
  worker_ = std::move(worker);
}

CurlHttpClient::~CurlHttpClient() {
  for (const Pending& pending : pending_) {
    if (auto owner = pending.owner.lock()) owner->complete(detail::curl_failure(pending.url, "cancelled"));
  }
  if (!worker_) return;
  std::unique_lock lock(worker_->mutex);
  worker_->stopping = true;
  worker_->wake();
  const bool stopped = worker_->changed.wait_for(lock, kStopWait, [&] { return worker_->stopped; });
  lock.unlock();
  // A thread that curl still holds ends on its own; it keeps what it shares with us alive.
  if (stopped) {
    worker_->thread.join();
  } else {
    worker_->thread.detach();
  }
}

platform::HttpResult CurlHttpClient::get_text(std::string_view url) {
  platform::HttpResult result;
  auto transfer = detail::make_transfer(url, options_, true, result.error);
  if (!transfer) return result;
  if (!worker_) {
    result.error = detail::curl_failure(url, "no curl multi handle");
    return result;
  }
  const std::uint64_t id = next_id_++;
  transfer->id = id;
  worker_->submit(std::move(transfer));

  const auto deadline = Clock::now() + options_.total_timeout + kGrace;
  auto next_call = Clock::now() + kWaitingCallPeriod;
  std::optional<CurlOutcome> outcome;
  std::string given_up;
  {
    std::unique_lock lock(worker_->mutex);
    while (!(outcome = worker_->extract(id))) {
      const auto now = Clock::now();
      if (now >= deadline) {
        given_up = "timed out after " + std::to_string(options_.total_timeout.count()) + " ms";
        break;
      }
      if (options_.while_waiting && now >= next_call) {
        lock.unlock();
        const bool keep_waiting = options_.while_waiting();
        lock.lock();
        next_call = Clock::now() + kWaitingCallPeriod;
        if (!keep_waiting) {
          given_up = "cancelled";
          break;
        }
        continue;
      }
      worker_->changed.wait_until(lock, std::min(deadline, options_.while_waiting ? next_call : deadline));
    }
  }
  if (outcome) {
    result.ok = outcome->ok;
    result.body = std::move(outcome->body);
    result.error = std::move(outcome->error);
  } else {
    worker_->cancel({id});
    result.error = detail::curl_failure(url, given_up);
  }
  // Background requests that ended meanwhile are done now, not at the next poll.
  deliver();
  return result;
}

std::shared_ptr<platform::PendingRequest> CurlHttpClient::get_async(std::string_view url) {
  auto request = std::make_shared<platform::CompletableRequest>();
  std::string error;
  auto transfer = detail::make_transfer(url, options_, false, error);
  if (!transfer) {
    request->complete(std::move(error));
    return request;
  }
  if (!worker_) {
    request->complete(detail::curl_failure(url, "no curl multi handle"));
    return request;
  }
  const std::uint64_t id = next_id_++;
  transfer->id = id;
  pending_.push_back({id, std::string(url), request});
  // The thread puts the request on its way at once, before the caller goes on to other, possibly
  // blocking, work; its completion is still only reported by poll() (or a blocking download).
  worker_->submit(std::move(transfer));
  return request;
}

void CurlHttpClient::poll() {
  // Nobody can read the result of a request its owner dropped, so stop spending a connection on it.
  std::vector<std::uint64_t> dropped;
  std::erase_if(pending_, [&](const Pending& p) {
    if (!p.owner.expired()) return false;
    dropped.push_back(p.id);
    return true;
  });
  if (worker_) worker_->cancel(dropped);
  deliver();
}

void CurlHttpClient::deliver() {
  if (!worker_) return;
  std::vector<CurlOutcome> outcomes;
  {
    const std::lock_guard lock(worker_->mutex);
    // Outcomes of blocking downloads given up stay unread; they are dropped here too.
    outcomes.swap(worker_->outcomes);
  }
  for (CurlOutcome& outcome : outcomes) {
    const auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == outcome.id; });
    if (it == pending_.end()) continue;
    if (auto owner = it->owner.lock()) owner->complete(outcome.ok ? std::string() : std::move(outcome.error));
    pending_.erase(it);
  }
}

}  // namespace vantrel::frontends
