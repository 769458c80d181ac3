#pragma once

// The discussion timer of the end-of-game screen: a countdown shown as m:ss. One control starts
// it, pauses it and resumes it; a reset brings it back to the chosen length; the length changes
// in steps of 30 s between 0:30 and 10:00 while it does not run and is remembered in the
// settings. At zero it plays a sound, vibrates where the device can, and says that time is up
// until the players press the timer or its reset. The scene lays a look over the controls for
// each state: running, the alarm, and the minus and plus switched off where they do nothing.

#include <string>

#include "platform/component.h"

namespace vantrel::game {

class DiscussionTimer final : public platform::Component {
 public:
  static constexpr int kStep = 30;
  static constexpr int kShortest = 30;
  static constexpr int kLongest = 600;
  static constexpr int kDefault = 180;
  static constexpr int kAlarmVibration = 800;  // milliseconds

  enum class State { Ready, Running, Paused, TimeUp };

  platform::Label* timer_text = nullptr;
  platform::SoundSource* timer_sound = nullptr;
  // The looks of the states, each shown only in its own (any may be missing).
  platform::Object* running_look = nullptr;  // over the timer while it counts down
  platform::Object* alarm_look = nullptr;  // over the timer once time is up
  platform::Object* minus_off = nullptr;  // over TimerMinus while it does nothing
  platform::Object* plus_off = nullptr;  // over TimerPlus while it does nothing

  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override;

  // Starts, pauses or resumes the countdown; after the alarm, back to the chosen length.
  void Timer();
  void TimerReset();
  void TimerMinus() { change_length(-kStep); }
  void TimerPlus() { change_length(kStep); }

  State state() const { return state_; }
  bool running() const { return state_ == State::Running; }
  int length() const { return length_; }
  // "m:ss" of a number of whole seconds.
  static std::string clock_text(int seconds);

 private:
  void change_length(int by);
  void ready();
  void show(int seconds);
  void show_state();

  int length_ = kDefault;
  State state_ = State::Ready;
  double remaining_ = 0;
  int shown_ = -1;
  std::string time_up_ = "Time's up!";
};

}  // namespace vantrel::game
