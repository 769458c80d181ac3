#pragma once

// What the monkey was doing, for the moments when it cannot report a violation itself: a crash
// (a signal, or a sanitizer's report), or an event that never returns. The text is kept in a
// fixed buffer so that a signal handler can write it without allocating.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vantrel::monkey {

class CrashContext {
 public:
  // Installs the crash reporters and starts a watchdog that ends the process when one event
  // runs longer than `hang_seconds`. One context at a time.
  explicit CrashContext(double hang_seconds);
  ~CrashContext();
  CrashContext(const CrashContext&) = delete;
  CrashContext& operator=(const CrashContext&) = delete;

  // The text to print if the process dies during the event that begins now.
  void event_begins(const std::string& context);
  void event_ends();

 private:
  void watch();

  std::chrono::duration<double> hang_limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool in_event_ = false;
  std::chrono::steady_clock::time_point event_start_;
  std::thread watchdog_;
};

}  // namespace vantrel::monkey
