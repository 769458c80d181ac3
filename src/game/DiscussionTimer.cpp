#include "game/DiscussionTimer.h"

#include <algorithm>
#include <cmath>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/setting_keys.h"

namespace vantrel::game {
namespace {

bool valid_length(int seconds) {
  return seconds >= DiscussionTimer::kShortest && seconds <= DiscussionTimer::kLongest &&
         seconds % DiscussionTimer::kStep == 0;
}

}  // namespace

std::string DiscussionTimer::clock_text(int seconds) {
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void DiscussionTimer::start() {
  platform::Services& s = services();
  i18n::apply_language_rows(s.device, [this](std::size_t row) { time_up_ = i18n::text(i18n::TextId::TimeUp, row); });
  const int stored = s.settings.get_int(platform::kTimerSecondsKey);
  if (valid_length(stored)) {
    length_ = stored;
  } else if (stored != 0) {
    s.log.log(std::string(platform::kTimerSecondsKey) + ": " + std::to_string(stored) + " is no timer length; using " + clock_text(kDefault));
  }
  show(length_);
}

void DiscussionTimer::show(int seconds) {
  shown_ = seconds;
  timer_text->set_text(clock_text(seconds));
}

void DiscussionTimer::Timer() {
  if (running_) {
    running_ = false;
    show(length_);
    return;
  }
  running_ = true;
  remaining_ = length_;
  show(length_);
}

void DiscussionTimer::update(float dt) {
  if (!running_) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    running_ = false;
    shown_ = 0;
    timer_text->set_text(time_up_);
    if (timer_sound) timer_sound->play();
    return;
  }
  // The display counts whole seconds up: 2:59 is shown from 179 s left down to 178 s and a bit.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds != shown_) show(seconds);
}

// Running, the clock changes when the next whole second is reached.
double DiscussionTimer::frame_step_due_in() const {
  if (!running_) return kOnInputOnly;
  return std::max(0.0, remaining_ - (std::ceil(remaining_) - 1));
}

void DiscussionTimer::change_length(int by) {
  if (running_) return;
  const int next = length_ + by;
  if (!valid_length(next)) return;
  length_ = next;
  services().settings.set_int(platform::kTimerSecondsKey, length_);
  show(length_);
}

}  // namespace vantrel::game
