#pragma once

// The discussion timer of the end-of-game screen: a countdown shown as m:ss, started and stopped
// by one control, its length changed in steps of 30 s between 0:30 and 10:00 while it is stopped
// and remembered in the settings. At zero it plays a sound and says that time is up.

#include <string>

#include "platform/component.h"

namespace vantrel::game {

class DiscussionTimer final : public platform::Component {
 public:
  static constexpr int kStep = 30;
  static constexpr int kShortest = 30;
  static constexpr int kLongest = 600;
  static constexpr int kDefault = 180;

  platform::Label* timer_text = nullptr;
  platform::SoundSource* timer_sound = nullptr;

  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override;

  void Timer();
  void TimerMinus() { change_length(-kStep); }
  void TimerPlus() { change_length(kStep); }

  bool running() const { return running_; }
  int length() const { return length_; }
  // "m:ss" of a number of whole seconds.
  static std::string clock_text(int seconds);

 private:
  void change_length(int by);
  void show(int seconds);

  int length_ = kDefault;
  bool running_ = false;
  double remaining_ = 0;
  int shown_ = -1;
  std::string time_up_ = "Time's up!";
};

}  // namespace vantrel::game
