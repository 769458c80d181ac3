#pragma once

// The card's flip, the reveal flash and a screen's entry transition.

#include "platform/component.h"

namespace vantrel::game {

// Plays the animation of its own object (the card) when the scene calls touch_card by name.
class flip final : public platform::Component {
 public:
  platform::Animation* reverse = nullptr;

  flip() {
    bind_operation("touch_card", [this] { touch_card(); });
  }
  void start() override;

 private:
  void touch_card();
};

// Shows a flash object for a quarter of a second when something enters its contact area.
class Collider final : public platform::Component {
 public:
  platform::Object* vantrel_glass = nullptr;
  float timer_glass = 0;
  int my_init = 0;

  void on_contact(platform::Object& other) override;
  void update(float dt) override;
  double frame_step_due_in() const override;
};

class Transition_Play final : public platform::Component {
 public:
  platform::Animation* tran_play = nullptr;

  void start() override;
};

}  // namespace vantrel::game
