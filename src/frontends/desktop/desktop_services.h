#pragma once

// The device services of the desktop: the debug log on standard error, opening addresses with
// xdg-open, sharing through the clipboard, and quitting.

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/intent.h"
#include "platform/os.h"

namespace vantrel::desktop {

class StreamLog final : public platform::DebugLog {
 public:
  // Not `shown`: the lines go nowhere (the game's log names the secret word and the Vantrel's
  // turn, so it is written only when asked for).
  explicit StreamLog(std::ostream& out, bool shown = true) : out_(out), shown_(shown) {}
  void log(std::string_view line) override;
  void error(std::string_view line) override;

 private:
  std::ostream& out_;
  bool shown_;
};

// What the window's own services report. An error is for the user (a settings file that cannot be
// kept, a picture that cannot be read, an address that does not open) and is always said, as
// "vantrel: TEXT"; the other lines belong to the diagnostic log.
class ServiceLog final : public platform::DebugLog {
 public:
  ServiceLog(std::ostream& out, platform::DebugLog& diagnostics) : out_(out), diagnostics_(diagnostics) {}
  void log(std::string_view line) override { diagnostics_.log(line); }
  void error(std::string_view line) override;

 private:
  std::ostream& out_;
  platform::DebugLog& diagnostics_;
};

// Addresses go to the desktop's opener as one argument, never through a shell.
class DesktopOs final : public platform::Os {
 public:
  explicit DesktopOs(platform::DebugLog& log, std::string opener = "xdg-open")
      : log_(log), opener_(std::move(opener)) {}
  ~DesktopOs() override;
  void open_url(std::string_view url) override;
  void quit() override { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Collects the openers that have finished.
  void reap();
  std::size_t running_openers() const { return children_.size(); }

 private:
  platform::DebugLog& log_;
  std::string opener_;
  std::vector<pid_t> children_;
  bool quit_requested_ = false;
};

// The share invitation's text goes to the clipboard, for the player to paste where they like.
class ClipboardShare final : public platform::ActivityHost {
 public:
  explicit ClipboardShare(platform::DebugLog& log) : log_(log) {}
  void start_activity(const platform::IntentData& intent) override;
  platform::ShareDelivery delivery() const override { return delivery_; }
  const std::string& last_text() const { return last_text_; }

 private:
  platform::DebugLog& log_;
  std::string last_text_;
  platform::ShareDelivery delivery_ = platform::ShareDelivery::Nothing;
};

}  // namespace vantrel::desktop
