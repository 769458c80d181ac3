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
  explicit StreamLog(std::ostream& out) : out_(out) {}
  void log(std::string_view line) override;
  void error(std::string_view line) override;

 private:
  std::ostream& out_;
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
