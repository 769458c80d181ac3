#pragma once

// The monkey's events: a seeded stream of what a restless group does to the device. Each event is
// one command of the headless driver, so the last events before a failure read as a script.

#include <cstdint>
#include <random>
#include <string>

#include "engine/engine.h"
#include "frontends/common/script.h"

namespace vantrel::monkey {

struct Event {
  enum class Kind { Launch, Frame, Tap, Slide, Touch, Press, Release, Back, Lang, Restart, Type };
  Kind kind = Kind::Frame;
  std::string name;  // tap, slide: the object; lang: the tag; type: the text
  float a = 0;  // frame: seconds; slide: value; touch, press, release: x
  float b = 0;  // touch, press, release: y

  // The event as a line of a driver script ("frame 0.25", "tap NextScene_Play").
  std::string script_line() const;
  frontends::Command command() const;
  // Whether the driver runs a frame for it.
  bool runs_frame() const { return kind != Kind::Lang && kind != Kind::Launch && kind != Kind::Restart; }
};

class EventSource {
 public:
  explicit EventSource(std::uint64_t seed) : random_(seed) {}
  // The next event, chosen among what the current screen offers. There is one pointer: while it
  // is down (after a press) the next pointer event is its release.
  Event next(engine::Engine& engine);
  // A new launch of the application knows of no pointer that is down.
  void pointer_lifted() { pointer_down_ = false; }

 private:
  float frame_length();
  float slider_value();
  std::string typed_text();
  float uniform(float low, float high);
  // Somewhere on a shown button half the time, anywhere on the screen (and a little beyond) else.
  void place(Event& e, const std::vector<engine::GameObject*>& buttons);
  std::mt19937_64 random_;
  bool pointer_down_ = false;
  float down_x_ = 0, down_y_ = 0;
};

}  // namespace vantrel::monkey
