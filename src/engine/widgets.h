#pragma once

// The widgets an object can carry: label, picture, shape, button, slider, sound source and
// contact area. Animation lives in animation.h; the audio output in front_end.h.

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "platform/ui.h"

namespace vantrel::engine {

class AudioOut;
class Engine;
class GameObject;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 64;  // reference pixels
  Color color = rgb(0xFFF1DC);
  TextAlign align = TextAlign::Center;
  bool bold = true;
  // The smallest fraction of `size` a long text may shrink to before it is cut; 0: the usual one.
  float min_scale = 0;
  // Labels that stand side by side (the captions of a row of buttons) share a group above 0: the
  // front end draws all of its shown members at the size of the one that had to shrink most.
  int fit_group = 0;
};

class LabelWidget final : public platform::Label {
 public:
  LabelWidget(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}
  void set_text(std::string_view text) override { text_ = text; }
  const std::string& text() const override { return text_; }
  void set_drawing_enabled(bool enabled) override { drawing_enabled_ = enabled; }
  // Drawn while its own drawing is enabled and that of the label it goes with, if any.
  bool drawing_enabled() const override { return drawing_enabled_ && (!drawn_with_ || drawn_with_->drawing_enabled()); }
  // A caption that belongs to another label: drawn only while that one is drawn.
  void draw_with(const LabelWidget* other) { drawn_with_ = other; }
  TextStyle& style() { return style_; }
  const TextStyle& style() const { return style_; }

 private:
  std::string text_;
  TextStyle style_;
  bool drawing_enabled_ = true;
  const LabelWidget* drawn_with_ = nullptr;
};

// A picture from the assets, by name ("card_back"), drawn over the object's rectangle.
struct PictureWidget {
  std::string name;
  Color tint = rgb(0xFFFFFF);
};

// A filled, optionally rounded and bordered rectangle. A soft one (a shadow) fades out over
// `softness` reference pixels on each side of its edge.
struct ShapeWidget {
  Color fill;
  float radius = 0;
  Color border{0, 0, 0, 0};
  float border_width = 0;
  float softness = 0;
};

struct ButtonWidget {
  std::function<void()> on_press;
  bool interactable = true;
  bool pressed = false;  // a pointer holds it down: drawn pressed
};

// A horizontal slider over the object's rectangle, reporting whole numbers when asked to.
class SliderWidget {
 public:
  SliderWidget(float min, float max, float value, bool whole_numbers)
      : min_(min), max_(max), whole_numbers_(whole_numbers), value_(clamp(value)) {}
  std::function<void(float)> on_change;
  struct Style {
    Color track = rgb(0x4A2F6E);
    Color fill = rgb(0xF5A623);
    Color knob = rgb(0xFFF1DC);
    Color knob_ring = rgb(0x1B1030);  // sets the knob off from both parts of the track
  } style;

  float value() const { return value_; }
  float min() const { return min_; }
  float max() const { return max_; }
  // Sets the value (clamped and rounded); reports it when it changed.
  void set_value(float value);
  // The value under a horizontal position inside the rectangle.
  float value_at(const Rect& rect, float x) const;

 private:
  float clamp(float value) const;
  float min_, max_;
  bool whole_numbers_;
  float value_;
};

class SoundWidget final : public platform::SoundSource {
 public:
  // duration: the clip's length in seconds; a looping clip plays until stopped.
  SoundWidget(GameObject& owner, AudioOut& out, std::string clip, double duration, bool loop)
      : owner_(owner), out_(out), clip_(std::move(clip)), duration_(duration), loop_(loop) {}
  ~SoundWidget() override;
  void play() override;
  void stop() override;
  bool is_playing() const override { return playing_; }
  void advance(double dt);
  // Game time until a one-shot that plays ends; infinity otherwise.
  double due_in() const;
  const std::string& clip() const { return clip_; }

 private:
  GameObject& owner_;
  AudioOut& out_;
  std::string clip_;
  double duration_;
  bool loop_;
  bool playing_ = false;
  double position_ = 0;
};

}  // namespace vantrel::engine
