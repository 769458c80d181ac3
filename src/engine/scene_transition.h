#pragma once

// The veil laid over a newly loaded scene: a full-screen command of one colour that starts a
// little short of opaque and clears with an ease-out. It is only drawn: the scene under it is
// loaded, started and taking input from its first frame.

#include "engine/draw_list.h"

namespace vantrel::engine {

class SceneTransition {
 public:
  // seconds 0: no veil at all.
  void configure(Color veil, float seconds);
  void start() { elapsed_ = 0; }
  void finish() { elapsed_ = seconds_; }
  void advance(float dt);
  bool running() const { return elapsed_ < seconds_; }
  // The veil as it is now; only meaningful while running.
  DrawCommand veil() const;

 private:
  Color colour_{0, 0, 0, 255};
  float seconds_ = 0;
  float elapsed_ = 0;
};

}  // namespace vantrel::engine
