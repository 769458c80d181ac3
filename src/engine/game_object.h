#pragma once

// A scene object: name, tag, active flag, rectangle in the reference space, transform, children,
// components and the widgets it carries.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/text_field_widget.h"
#include "engine/widgets.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace vantrel::engine {

class Engine;

class GameObject final : public platform::Object {
 public:
  GameObject(Engine& engine, std::string name, Rect rect);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // platform::Object
  const std::string& name() const override { return name_; }
  const std::string& tag() const override { return tag_; }
  void set_active(bool active) override { active_ = active; }
  bool active_self() const override { return active_; }
  bool shown() const override;
  platform::Label* label() override { return label_.get(); }
  platform::SoundSource* sound() override { return sound_.get(); }
  platform::Animation* animation() override { return animation_.get(); }
  bool invoke(std::string_view operation) override;

  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // Renaming serves controls whose name follows what they show (the n-th entry of a paged list).
  void set_name(std::string name) { name_ = std::move(name); }
  Rect& rect() { return rect_; }
  const Rect& rect() const { return rect_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The rectangle as drawn: this object's and its ancestors' transforms applied.
  Rect screen_rect() const;
  // The perspective of the nearest turned object at or above this one; none() when nothing turns.
  Perspective screen_perspective() const;
  float screen_alpha() const;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& add_child(std::string name, Rect rect);

  // Components: constructed here, attached to this object and the engine's services.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* find_component() {
    for (auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.component.get())) return typed;
    }
    return nullptr;
  }

  // Widgets.
  LabelWidget& add_label(std::string text, TextStyle style = {});
  PictureWidget& add_picture(std::string name);
  ShapeWidget& add_shape(ShapeWidget shape);
  ButtonWidget& add_button(std::function<void()> on_press);
  SliderWidget& add_slider(float min, float max, float value, bool whole_numbers);
  SoundWidget& add_sound(std::string clip, double duration, bool loop);
  AnimationWidget& add_animation(bool play_on_enable);
  // A text field; a press on the object gives it the focus.
  TextFieldWidget& add_text_field();
  void add_contact_area() { contact_area_ = true; }
  // An object the engine shows while the scene waits for a download as if it blocked, and hides
  // otherwise (the home screen's "checking" note): the scene places it, the engine knows the wait.
  void set_waiting_notice() { waiting_notice_ = true; }
  bool waiting_notice() const { return waiting_notice_; }

  LabelWidget* label_widget() { return label_.get(); }
  PictureWidget* picture() { return picture_ ? &*picture_ : nullptr; }
  ShapeWidget* shape() { return shape_ ? &*shape_ : nullptr; }
  ButtonWidget* button() { return button_ ? &*button_ : nullptr; }
  SliderWidget* slider() { return slider_.get(); }
  SoundWidget* sound_widget() { return sound_.get(); }
  const SoundWidget* sound_widget() const { return sound_.get(); }
  AnimationWidget* animation_widget() { return animation_.get(); }
  const AnimationWidget* animation_widget() const { return animation_.get(); }
  TextFieldWidget* text_field() { return text_field_.get(); }
  bool has_contact_area() const { return contact_area_; }

  // The engine notes a button or slider in view (shown, not fully transparent) in every drawing
  // pass that finds it so; true when it was not in view at the pass before (passes count from 1).
  bool note_in_view(std::uint64_t pass) {
    const bool came = in_view_pass_ + 1 != pass;
    in_view_pass_ = pass;
    return came;
  }

  // Lifecycle, driven by the engine.
  struct Slot {
    std::unique_ptr<platform::Component> component;
    bool awoken = false;
    bool started = false;
  };
  std::vector<Slot>& components() { return components_; }
  const std::vector<Slot>& components() const { return components_; }
  bool destroyed() const { return destroyed_; }
  void mark_destroyed();
  std::unique_ptr<GameObject> detach_child(GameObject& child);
  void adopt(std::unique_ptr<GameObject> child);

 private:
  void attach(std::unique_ptr<platform::Component> component);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "untagged";
  bool active_ = true;
  bool destroyed_ = false;
  Rect rect_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<Slot> components_;

  std::unique_ptr<LabelWidget> label_;
  std::optional<PictureWidget> picture_;
  std::optional<ShapeWidget> shape_;
  std::optional<ButtonWidget> button_;
  std::unique_ptr<SliderWidget> slider_;
  std::unique_ptr<SoundWidget> sound_;
  std::unique_ptr<AnimationWidget> animation_;
  std::unique_ptr<TextFieldWidget> text_field_;
  bool contact_area_ = false;
  bool waiting_notice_ = false;
  std::uint64_t in_view_pass_ = 0;  // the last drawing pass that found it in view; 0: none
};

}  // namespace vantrel::engine
