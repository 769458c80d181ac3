/*
 * Turns calls the game makes on its log, audio, system and activity services into lines of text.
 * The services write through an EventPrinter they are given, so with a shared one their events
 * come out in the order of the calls. PrintingOs also keeps state, the quit flag that
 * quit_requested reports.
 */
#include "frontends/headless/recording_services.h"

#include "frontends/common/script.h"

namespace vantrel::headless {

using frontends::json_string;
using frontends::one_line;

void EventPrinter::line(const std::string& text) {
  out_ << text << '\n';
  out_.flush();
}

void PrintingLog::log(std::string_view line) { printer_.line("log " + one_line(line)); }
void PrintingLog::error(std::string_view line) { printer_.line("error " + one_line(line)); }

void PrintingAudio::play(const void*, const std::string& object_name, const std::string&, bool) {
  printer_.line("sound " + object_name + " play");
}

void PrintingAudio::stop(const void*, const std::string& object_name) {
  printer_.line("sound " + object_name + " stop");
}

void PrintingAudio::set_master_volume(float volume) { printer_.line("volume " + platform::format_number(volume)); }

void PrintingOs::open_url(std::string_view url) { printer_.line("open " + one_line(url)); }

void PrintingOs::vibrate(int milliseconds) { printer_.line("vibrate " + std::to_string(milliseconds)); }

void PrintingOs::quit() {
  // Only the first call prints, so repeated calls still give a single quit event.
  if (quit_requested_) return;
  quit_requested_ = true;
  printer_.line("quit");
}

void PrintingActivity::start_activity(const platform::IntentData& intent) {
  // The text may be null, and is then printed as an empty JSON string.
  const std::string* text = intent.text();
  printer_.line("intent " + one_line(intent.action) + " " + one_line(intent.type) + " " +
                json_string(text ? *text : std::string()));
}

}  // namespace vantrel::headless
