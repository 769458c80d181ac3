#include "monkey/crash_context.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_MONKEY_SANITIZED 1
#endif
#endif

#ifdef VANTREL_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#ifdef VANTREL_MONKEY_SANITIZED
// Undefined behaviour ends the run with a stack trace and an abort rather than a silent exit, so
// that the monkey can still say which event it was.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:abort_on_error=1"; }
#endif

namespace vantrel::monkey {
namespace {

char g_text[16384] = "monkey: died before the first event\n";

void write_text() {
  const char header[] = "\nmonkey: the process is dying during this event:\n";
  [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, header, sizeof header - 1);
  n = ::write(STDERR_FILENO, g_text, std::strlen(g_text));
}

extern "C" void on_crash_signal(int signal_number) {
  write_text();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

#ifdef VANTREL_MONKEY_SANITIZED
// The address sanitizer prints its report, then calls this. The undefined-behaviour sanitizer
// has a runtime of its own, which aborts (see below) and so reaches the signal handler.
void on_sanitizer_death() { write_text(); }
constexpr int kCrashSignals[] = {SIGABRT};
#else
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
#endif

}  // namespace

CrashContext::CrashContext(double hang_seconds) : hang_limit_(hang_seconds) {
#ifdef VANTREL_MONKEY_SANITIZED
  __sanitizer_set_death_callback(on_sanitizer_death);
#endif
  for (const int s : kCrashSignals) std::signal(s, on_crash_signal);
  watchdog_ = std::thread([this] { watch(); });
}

CrashContext::~CrashContext() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  watchdog_.join();
#ifdef VANTREL_MONKEY_SANITIZED
  __sanitizer_set_death_callback(nullptr);
#endif
  for (const int s : kCrashSignals) std::signal(s, SIG_DFL);
}

void CrashContext::event_begins(const std::string& context) {
  std::lock_guard lock(mutex_);
  const std::size_t n = std::min(context.size(), sizeof g_text - 2);
  std::memcpy(g_text, context.data(), n);
  g_text[n] = '\n';
  g_text[n + 1] = '\0';
  in_event_ = true;
  event_start_ = std::chrono::steady_clock::now();
}

void CrashContext::event_ends() {
  std::lock_guard lock(mutex_);
  in_event_ = false;
}

void CrashContext::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(200));
    if (in_event_ && std::chrono::steady_clock::now() - event_start_ > hang_limit_) {
      std::fprintf(stderr, "\nmonkey: HANG: one event has run for more than %.0f s\n", hang_limit_.count());
      write_text();
      std::fflush(stderr);
      std::_Exit(3);
    }
  }
}

}  // namespace vantrel::monkey
