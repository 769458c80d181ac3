/*
 * Carries out what the game asks of the desktop: log lines, opening an address in another program,
 * and copying an invitation to the clipboard. Failures are reported through the log given at
 * construction, not to the caller. DesktopOs keeps the process ids of the openers it started until
 * reap finds them finished.
 */
#include "frontends/desktop/desktop_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "frontends/common/script.h"
#include "frontends/desktop/desktop_environment.h"

extern char** environ;

namespace vantrel::desktop {

using frontends::one_line;

void StreamLog::log(std::string_view line) {
  if (shown_) out_ << "log " << one_line(line) << '\n' << std::flush;
}
void StreamLog::error(std::string_view line) {
  if (shown_) out_ << "error " << one_line(line) << '\n' << std::flush;
}
void ServiceLog::error(std::string_view line) { out_ << "vantrel: " << one_line(line) << '\n' << std::flush; }

// Does not wait: an opener still running is left to run on.
DesktopOs::~DesktopOs() { reap(); }

void DesktopOs::open_url(std::string_view url) {
  if (!openable_address(url)) {
    log_.error("not opened: \"" + one_line(url) + "\" is not an http or https address");
    return;
  }
  std::string address(url);
  char* argv[] = {opener_.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror takes `failed`, not errno.
  const int failed = posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    log_.error("cannot open " + address + ": " + opener_ + " does not start: " + std::strerror(failed));
    return;
  }
  log_.log("opening " + address + " with " + opener_);
  children_.push_back(pid);
  reap();
}

void DesktopOs::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // WNOHANG makes waitpid return 0 for an opener still running, which keeps its entry. ECHILD
    // means there is no such child left to collect, so its entry goes too.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

void ClipboardShare::start_activity(const platform::IntentData& intent) {
  const std::string* text = intent.text();
  last_text_ = text ? *text : std::string();
  // Reset before the attempt, so that a failed copy does not leave Clipboard standing from an
  // earlier share.
  delivery_ = platform::ShareDelivery::Nothing;
  if (SDL_SetClipboardText(last_text_.c_str()) != 0) {
    log_.error(std::string("the invitation cannot go to the clipboard: ") + SDL_GetError());
    return;
  }
  delivery_ = platform::ShareDelivery::Clipboard;
  log_.log("the invitation to share was copied to the clipboard: " + one_line(last_text_));
}

}  // namespace vantrel::desktop
