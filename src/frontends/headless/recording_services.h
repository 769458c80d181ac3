#pragma once

// The device services of the headless driver: everything the game does to the outside world is
// printed as one event a line and flushed at once, so another program can follow it via a pipe.

#include <ostream>
#include <string>

#include "engine/front_end.h"
#include "platform/debug_log.h"
#include "platform/intent.h"
#include "platform/os.h"

namespace vantrel::headless {

class EventPrinter {
 public:
  explicit EventPrinter(std::ostream& out) : out_(out) {}
  void line(const std::string& text);

 private:
  std::ostream& out_;
};

class PrintingLog final : public platform::DebugLog {
 public:
  explicit PrintingLog(EventPrinter& printer) : printer_(printer) {}
  void log(std::string_view line) override;
  void error(std::string_view line) override;

 private:
  EventPrinter& printer_;
};

class PrintingAudio final : public engine::AudioOut {
 public:
  explicit PrintingAudio(EventPrinter& printer) : printer_(printer) {}
  void play(const void* source, const std::string& object_name, const std::string& clip, bool loop) override;
  void stop(const void* source, const std::string& object_name) override;
  void release(const void*) override {}
  void set_master_volume(float volume) override;

 private:
  EventPrinter& printer_;
};

class PrintingOs final : public platform::Os {
 public:
  explicit PrintingOs(EventPrinter& printer) : printer_(printer) {}
  void open_url(std::string_view url) override;
  void quit() override;
  void vibrate(int milliseconds) override;
  bool quit_requested() const { return quit_requested_; }

 private:
  EventPrinter& printer_;
  bool quit_requested_ = false;
};

class PrintingActivity final : public platform::ActivityHost {
 public:
  explicit PrintingActivity(EventPrinter& printer) : printer_(printer) {}
  void start_activity(const platform::IntentData& intent) override;

 private:
  EventPrinter& printer_;
};

}  // namespace vantrel::headless
