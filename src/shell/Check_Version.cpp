/*
 * Runs two tasks side by side, at scene start and on each retry: one probes the connection, the
 * other compares the published version with the installed one. They share no result, but both set
 * the no-connection overlay through show_overlay, so whichever ends last decides what is seen. The
 * exception is play_offline, which once set lets the overlay be hidden but not shown.
 */
#include "shell/Check_Version.h"

#include "platform/debug_log.h"
#include "platform/number_parse.h"

namespace vantrel::shell {

using platform::format_number;

void Check_Version::start() {
  services().tasks.start(checkInternetConnection());
  services().tasks.start(Check());
}

void Check_Version::Retry() {
  next_audio->play();
  services().tasks.start(checkInternetConnection());
  services().tasks.start(Check());
}

void Check_Version::PlayOffline() {
  next_audio->play();
  if (play_offline == 0) services().log.log("playing without a connection");
  play_offline = 1;
  show_overlay(false);
}

// Waits for the download as if it blocked. Any failure ends the check where it happens.
platform::Task Check_Version::Check() {
  // The local shared_ptr keeps the download alive while the coroutine is suspended, since
  // WaitDownload gets only a raw pointer.
  const std::shared_ptr<platform::PendingDownload> pending = services().http.start_download(version_url);
  co_await platform::WaitDownload{pending.get()};
  platform::Services& s = services();
  const platform::HttpResult& download = pending->result();
  if (!download.ok) {
    s.log.log("version check failed: " + download.error);
    co_return;
  }
  const std::string installed = s.device.installed_version();
  const auto installed_number = platform::parse_invariant_float(installed);
  if (!installed_number) {
    s.log.log("version check failed: the installed version \"" + installed + "\" is not a number");
    co_return;
  }
  app_version_play_store = *installed_number;
  const auto published = platform::parse_invariant_float(download.body);
  if (!published) {
    s.log.log("version check failed: the published version is not a number");
    co_return;
  }
  app_version_git = *published;
  s.log.log("app_version_play_store: " + format_number(app_version_play_store));
  s.log.log("app_version_git: " + format_number(app_version_git));
  show_overlay(false);
  // Any difference counts, not just a newer published version: 1.3 installed against 1.2 published
  // also loads Update_App. The values are compared as numbers, so 1.10 and 1.1 are equal.
  if (app_version_play_store != app_version_git) {
    s.log.log("DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA");
    s.scenes.load("Update_App");
  } else {
    s.log.log("MISMA VERSION");
  }
}

platform::Task Check_Version::checkInternetConnection() {
  const std::shared_ptr<platform::PendingRequest> request = services().http.get_async(probe_url);
  co_await platform::WaitRequest{request.get()};
  show_overlay(!request->error().empty());
}

void Check_Version::show_overlay(bool shown) {
  // Only showing is blocked. PlayOffline sets the flag before it hides the overlay, and that call
  // must still get through.
  if (shown && play_offline != 0) return;
  message_internet->set_active(shown);
  black_image_internet->set_active(shown);
}

}  // namespace vantrel::shell
