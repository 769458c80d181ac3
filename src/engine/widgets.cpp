/*
 * Keeps a slider's value inside its range and follows how long a one-shot sound still plays. Sound
 * time moves only through advance(), and due_in() reports what is left of it.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/front_end.h"
#include "engine/game_object.h"

namespace vantrel::engine {

float SliderWidget::clamp(float value) const {
  // NaN would pass through std::clamp and never equal the stored value, so each set_value() would
  // report a change.
  if (std::isnan(value)) value = min_;
  value = std::clamp(value, min_, max_);
  return whole_numbers_ ? std::round(value) : value;
}

void SliderWidget::set_value(float value) {
  const float next = clamp(value);
  // Compared after clamping and rounding: with whole numbers, 3.2 on a slider at 3 reports
  // nothing.
  if (next == value_) return;
  value_ = next;
  if (on_change) on_change(value_);
}

float SliderWidget::value_at(const Rect& rect, float x) const {
  if (rect.w <= 0) return value_;
  const float t = std::clamp((x - rect.x) / rect.w, 0.0f, 1.0f);
  return min_ + t * (max_ - min_);
}

// The output knows this sound by its address, which ends here.
SoundWidget::~SoundWidget() { out_.release(this); }

void SoundWidget::play() {
  playing_ = true;
  position_ = 0;
  out_.play(this, owner_.name(), clip_, loop_);
}

void SoundWidget::stop() {
  if (!playing_) return;
  playing_ = false;
  out_.stop(this, owner_.name());
}

double SoundWidget::due_in() const {
  if (!playing_ || loop_) return std::numeric_limits<double>::infinity();
  return std::max(0.0, duration_ - position_);
}

void SoundWidget::advance(double dt) {
  if (!playing_ || loop_) return;
  position_ += dt;
  if (position_ >= duration_) playing_ = false;  // a one-shot ends by itself
}

}  // namespace vantrel::engine
