#pragma once

// The how-to-play slideshow: five slides on a fixed 16-second timeline, then again from the first.

#include <array>

#include "platform/component.h"

namespace vantrel::shell {

class Information final : public platform::Component {
 public:
  platform::Object *phone1 = nullptr, *text1 = nullptr, *view1 = nullptr;
  platform::Object *phone2 = nullptr, *text2 = nullptr, *view2 = nullptr;
  platform::Object *phone3 = nullptr, *text3 = nullptr, *view3 = nullptr;
  platform::Object *phone4 = nullptr, *text4 = nullptr, *view4 = nullptr;
  platform::Object *phone5 = nullptr, *text5 = nullptr, *view5 = nullptr;
  platform::Object *mask = nullptr, *hat = nullptr, *glasses = nullptr;
  float targetTime = 0;

  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override;

 private:
  void show_slide(int slide, bool shown);  // slides 1 to 5
  void show_extras(bool shown);
};

}  // namespace vantrel::shell
