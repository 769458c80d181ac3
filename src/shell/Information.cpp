#include "shell/Information.h"

namespace vantrel::shell {

void Information::show_slide(int slide, bool shown) {
  platform::Object* const objects[5][3] = {
      {phone1, text1, view1}, {phone2, text2, view2}, {phone3, text3, view3},
      {phone4, text4, view4}, {phone5, text5, view5},
  };
  for (platform::Object* o : objects[slide - 1]) o->set_active(shown);
}

void Information::show_extras(bool shown) {
  for (platform::Object* o : {mask, hat, glasses}) o->set_active(shown);
}

void Information::start() {
  for (int slide = 2; slide <= 5; ++slide) show_slide(slide, false);
  show_extras(false);
}

// The slides change only at the thresholds of the timeline below, and in the frame after the
// timeline starts again (the one that starts it hides every slide).
double Information::frame_step_due_in() const {
  if (targetTime == 0) return 0;
  for (const float threshold : {3.0f, 6.0f, 9.0f, 12.0f, 16.0f}) {
    if (targetTime < threshold) return static_cast<double>(threshold - targetTime);
  }
  return 0;
}

// The tests are independent and all made every frame against the same timer value, so a frame
// ends in the state of the highest threshold reached.
void Information::update(float dt) {
  targetTime += dt;
  const float t = targetTime;
  if (t < 3) {
    show_slide(1, true);
    show_extras(false);
  }
  if (t >= 3) {
    show_slide(1, false);
    show_slide(2, true);
    for (int slide : {3, 4, 5}) show_slide(slide, false);
  }
  if (t >= 6) {
    for (int slide : {1, 2}) show_slide(slide, false);
    show_slide(3, true);
    for (int slide : {4, 5}) show_slide(slide, false);
    show_extras(true);
  }
  if (t >= 9) {
    for (int slide : {1, 2, 3}) show_slide(slide, false);
    show_slide(4, true);
    show_slide(5, false);
  }
  if (t >= 12) {
    for (int slide : {1, 2, 3, 4}) show_slide(slide, false);
    show_slide(5, true);
  }
  if (t >= 16) {
    for (int slide = 1; slide <= 5; ++slide) show_slide(slide, false);
    targetTime = 0;
  }
}

}  // namespace vantrel::shell
