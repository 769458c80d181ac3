#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"

namespace vantrel::engine {

float eased(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOut: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutBack: {
      constexpr float c = 1.70158f;
      const float u = t - 1;
      return 1 + (c + 1) * u * u * u + c * u * u;
    }
  }
  return t;
}

namespace {

// A moving loop is sampled at least this often, however slowly it moves.
constexpr double kSlowestLoopStep = 0.25;
// A loop is sampled each time its fastest track, at its fastest, has moved this many reference
// pixels (or steps of 1/255 of opacity): a slow pulse needs no more to look smooth.
constexpr double kPixelsPerStep = 2;

// The steepest slope of each easing against a straight line over the same way.
float steepest(Ease ease) {
  switch (ease) {
    case Ease::Linear: return 1;
    case Ease::In:
    case Ease::Out:
    case Ease::InOut: return 3;
    case Ease::OutBack: return 4.71f;
  }
  return 5;
}

float sample(const std::vector<Keyframe>& keys, float time, bool step) {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& b = keys[i];
    if (time < b.time) {
      const Keyframe& a = keys[i - 1];
      if (step) return a.value;
      const float t = eased(b.ease, (time - a.time) / (b.time - a.time));
      return a.value + (b.value - a.value) * t;
    }
  }
  return keys.back().value;
}

}  // namespace

Clip& AnimationWidget::add_clip(Clip clip) {
  clips_.push_back(std::move(clip));
  current_ = nullptr;  // the vector may have moved
  return clips_.back();
}

void AnimationWidget::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    current_ = nullptr;
  } else if (play_on_enable_ && !clips_.empty()) {
    start(clips_.front());
  }
}

void AnimationWidget::play_default() {
  enabled_ = true;
  if (!clips_.empty()) start(clips_.front());
}

bool AnimationWidget::play(const std::string& clip) {
  for (Clip& c : clips_) {
    if (c.name == clip) {
      enabled_ = true;
      start(c);
      return true;
    }
  }
  return false;
}

void AnimationWidget::notice_shown(bool shown) {
  if (play_on_show_ && shown && !was_shown_ && !clips_.empty()) {
    enabled_ = true;
    start(clips_.front());
  }
  was_shown_ = shown;
}

const std::string& AnimationWidget::current_clip() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

double AnimationWidget::next_change_in() const {
  if (!enabled_ || !current_) return std::numeric_limits<double>::infinity();
  const Clip& clip = *current_;
  if (!clip.loop || !clip.events.empty() || first_step_) return 0;
  // What plays once before the loop (an entrance) plays at the display rate.
  const float loop_from = std::clamp(clip.loop_from, 0.0f, clip.duration);
  if (time_ < loop_from) return 0;
  float fastest = 0;  // reference pixels (or steps of 1/255 of opacity) a second
  for (const Track& track : clip.tracks) {
    if (track.channel == Channel::Active) return 0;
    const Rect& r = (track.target ? *track.target : owner_).rect();
    // Scaling is about the centre: an edge moves half as fast as the size grows.
    const float extent = track.channel == Channel::ScaleX   ? r.w / 2
                         : track.channel == Channel::ScaleY ? r.h / 2
                         : track.channel == Channel::Alpha  ? 255.0f
                                                            : 1.0f;
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
      if (track.keys[i].time <= loop_from) continue;  // before the loop
      const float span = track.keys[i].time - track.keys[i - 1].time;
      if (span <= 0) return 0;
      const float way = std::fabs(track.keys[i].value - track.keys[i - 1].value) * extent;
      fastest = std::max(fastest, way * steepest(track.keys[i].ease) / span);
    }
  }
  if (fastest <= 0) return std::numeric_limits<double>::infinity();  // a loop that holds still
  return std::min(kPixelsPerStep / static_cast<double>(fastest), kSlowestLoopStep);
}

void AnimationWidget::start(Clip& clip) {
  current_ = &clip;
  time_ = 0;
  first_step_ = true;
  ++starts_;
  apply(clip, 0);  // the first pose shows at once, before the clip advances
}

void AnimationWidget::apply(const Clip& clip, float time) {
  for (const Track& track : clip.tracks) {
    GameObject& target = track.target ? *track.target : owner_;
    const bool step = track.channel == Channel::Active;
    const float v = sample(track.keys, time, step);
    Transform& t = target.transform();
    switch (track.channel) {
      case Channel::ScaleX: t.scale_x = v; break;
      case Channel::ScaleY: t.scale_y = v; break;
      case Channel::OffsetX: t.offset_x = v; break;
      case Channel::OffsetY: t.offset_y = v; break;
      case Channel::Alpha: t.alpha = v; break;
      case Channel::Turn: t.turn = v; break;
      case Channel::Active: target.set_active(v > 0.5f); break;
    }
  }
}

void AnimationWidget::advance(float dt) {
  if (!enabled_ || !current_) return;
  Clip* clip = current_;
  const unsigned start = starts_;
  const float before = time_;
  const bool include_start = first_step_;
  first_step_ = false;
  float after = before + dt;
  const bool ended = !clip->loop && after >= clip->duration;
  if (ended) after = clip->duration;

  // Events in (before, after]; the events at time 0 run in the clip's first step.
  auto run_events = [&](float from, float to, bool include_from) {
    for (const AnimationEvent& e : clip->events) {
      if ((e.time > from || (include_from && e.time == from)) && e.time <= to && e.action) e.action();
      if (current_ != clip || starts_ != start) return false;  // an event started, restarted or stopped a clip
    }
    return true;
  };

  const float loop_from = std::clamp(clip->loop_from, 0.0f, clip->duration);
  if (clip->loop && clip->duration > loop_from && after >= clip->duration) {
    if (!run_events(before, clip->duration, include_start)) return;
    after = loop_from + std::fmod(after - loop_from, clip->duration - loop_from);
    if (!run_events(loop_from, after, true)) return;
  } else if (!run_events(before, after, include_start)) {
    return;
  }
  time_ = after;
  apply(*clip, time_);
  if (ended) current_ = nullptr;
}

}  // namespace vantrel::engine
