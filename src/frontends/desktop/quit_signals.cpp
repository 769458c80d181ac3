#include "frontends/desktop/quit_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace vantrel::desktop {
namespace {

int quit_pipe[2] = {-1, -1};

// Only what a signal handler may do: one write, errno as it was.
void on_quit_signal(int) {
  const int saved = errno;
  const char byte = 'q';
  [[maybe_unused]] const ssize_t written = write(quit_pipe[1], &byte, 1);
  errno = saved;
}

void push_quits() {
  char byte = 0;
  for (;;) {
    const ssize_t n = read(quit_pipe[0], &byte, 1);
    if (n == 1) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

}  // namespace

void leave_quit_signals_to_us() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

bool forward_quit_signals() {
  if (quit_pipe[0] >= 0) return true;
  if (pipe2(quit_pipe, O_CLOEXEC) != 0) return false;
  // A full pipe already holds a quit: the handler never blocks.
  fcntl(quit_pipe[1], F_SETFL, O_NONBLOCK);
  std::thread(push_quits).detach();
  struct sigaction action {};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  return true;
}

}  // namespace vantrel::desktop
