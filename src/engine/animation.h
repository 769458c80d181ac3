#pragma once

// Animation clips: keyframed tracks on an object's transform or on whether an object is shown,
// and events that run at given times of the clip.

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/ui.h"

namespace vantrel::engine {

class GameObject;

enum class Channel { ScaleX, ScaleY, OffsetX, OffsetY, Alpha, Turn, Active };

// How a value moves from the previous key to this one: at a constant rate, starting slowly (In),
// ending slowly (Out), both (InOut), or overshooting a little before it settles (OutBack).
enum class Ease { Linear, In, Out, InOut, OutBack };

// Where a value is after the fraction t (0 to 1) of its way.
float eased(Ease ease, float t);

struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::Linear;  // of the way from the previous key to this one
};

struct Track {
  GameObject* target = nullptr;  // nullptr: the animation's own object
  Channel channel = Channel::ScaleX;
  std::vector<Keyframe> keys;  // in time order; Active steps, the others interpolate linearly
};

struct AnimationEvent {
  float time;
  std::function<void()> action;
};

struct Clip {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
  float loop_from = 0;  // a looping clip goes back to this time: what comes before plays once
};

class AnimationWidget final : public platform::Animation {
 public:
  AnimationWidget(GameObject& owner, bool play_on_enable) : owner_(owner), play_on_enable_(play_on_enable) {}

  Clip& add_clip(Clip clip);  // the first clip added is the default one
  void set_enabled(bool enabled) override;
  bool enabled() const override { return enabled_; }
  void play_default() override;
  // Plays the clip of that name from its beginning; false when there is none.
  bool play(const std::string& clip);
  bool playing() const { return current_ != nullptr; }
  // Starts the default clip each time the object goes from hidden to shown.
  void set_play_on_show(bool play) { play_on_show_ = play; }
  // Told by the engine, every frame, whether the object is shown.
  void notice_shown(bool shown);
  const std::string& current_clip() const;
  // Game time until the pose needs sampling again while a clip plays: about the time its fastest
  // track takes to move two reference pixels, for a loop without events or shown/hidden steps (a
  // slow pulse); 0, every frame, for any other clip; infinity when none plays.
  double next_change_in() const;

  // Advances the clip, applies its tracks and runs the events passed in this step.
  void advance(float dt);

 private:
  void start(Clip& clip);
  void apply(const Clip& clip, float time);

  GameObject& owner_;
  bool play_on_enable_;
  bool enabled_ = false;
  bool play_on_show_ = false;
  bool was_shown_ = false;
  std::vector<Clip> clips_;
  Clip* current_ = nullptr;
  float time_ = 0;
  bool first_step_ = false;
  unsigned starts_ = 0;  // counts clip starts, so that a step sees an event restart its own clip
};

}  // namespace vantrel::engine
