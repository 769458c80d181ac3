#include "engine/scene_transition.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"

namespace vantrel::engine {

void SceneTransition::configure(Color veil, float seconds) {
  colour_ = veil;
  seconds_ = std::max(seconds, 0.0f);
  elapsed_ = seconds_;
}

void SceneTransition::advance(float dt) {
  if (running()) elapsed_ = std::min(elapsed_ + std::max(dt, 0.0f), seconds_);
}

// The veil starts a little short of opaque, so the new screen shows through from its first frame.
DrawCommand SceneTransition::veil() const {
  constexpr float kStart = 0.85f;
  const float t = seconds_ > 0 ? elapsed_ / seconds_ : 1;
  DrawCommand veil;
  veil.kind = DrawKind::Shape;
  veil.rect = Rect{0, 0, kReferenceWidth, kReferenceHeight};
  veil.color = colour_;
  veil.color.a = static_cast<std::uint8_t>(std::lround(colour_.a * kStart * (1 - eased(Ease::Out, t))));
  return veil;
}

}  // namespace vantrel::engine
