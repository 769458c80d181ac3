#include "game/DiscussionTimer.h"

#include <algorithm>
#include <cmath>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/setting_keys.h"

namespace vantrel::game {
namespace {

// 90 passes; 100 fails because it leaves 10 over a multiple of 30, and 0 and 630 fall outside the
// range.
bool valid_length(int seconds) {
  return seconds >= DiscussionTimer::kShortest && seconds <= DiscussionTimer::kLongest &&
         seconds % DiscussionTimer::kStep == 0;
}

}  // namespace

// The extra zero keeps two digits after the colon: 125 gives "2:05", 150 gives "2:30".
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
    s.log.log(std::string(platform::kTimerSecondsKey) + ": " + std::to_string(stored) + " is no timer length; using " +
              clock_text(kDefault));
  }
  ready();
}

void DiscussionTimer::show(int seconds) {
  shown_ = seconds;
  timer_text->set_text(clock_text(seconds));
}

// Every look at once, so that no state can leave one of another behind.
void DiscussionTimer::show_state() {
  using platform::show_if;
  show_if(running_look, state_ == State::Running);
  show_if(alarm_look, state_ == State::TimeUp);
  show_if(minus_off, state_ == State::Running || length_ <= kShortest);
  show_if(plus_off, state_ == State::Running || length_ >= kLongest);
}

void DiscussionTimer::ready() {
  state_ = State::Ready;
  remaining_ = length_;
  show(length_);
  show_state();
}

void DiscussionTimer::Timer() {
  switch (state_) {
    case State::Ready:
      remaining_ = length_;
      state_ = State::Running;
      break;
    case State::Running: state_ = State::Paused; break;
    case State::Paused: state_ = State::Running; break;
    case State::TimeUp: ready(); return;
  }
  show_state();
}

void DiscussionTimer::TimerReset() { ready(); }

void DiscussionTimer::update(float dt) {
  if (state_ != State::Running) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    state_ = State::TimeUp;
    shown_ = 0;
    timer_text->set_text(time_up_);
    if (timer_sound) timer_sound->play();
    services().os.vibrate(kAlarmVibration);
    show_state();
    return;
  }
  // The display counts whole seconds up: 2:59 is shown from 179 s left down to 178 s and a bit.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds != shown_) show(seconds);
}

// Running, the clock changes when the next whole second is reached.
double DiscussionTimer::frame_step_due_in() const {
  if (state_ != State::Running) return kOnInputOnly;
  return std::max(0.0, remaining_ - (std::ceil(remaining_) - 1));
}

// Not while it runs; a paused or finished countdown gives way to the new length.
void DiscussionTimer::change_length(int by) {
  if (state_ == State::Running) return;
  const int next = length_ + by;
  if (!valid_length(next)) return;
  length_ = next;
  services().settings.set_int(platform::kTimerSecondsKey, length_);
  ready();
}

}  // namespace vantrel::game
