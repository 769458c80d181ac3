/*
 * Implements a tree of objects in which an object's place, opacity and visibility on screen are
 * worked out on demand by walking up the parent links, so nothing cached can go stale when a
 * transform or flag changes. Each object owns its children, components and widgets. A parent link
 * is a plain pointer, set and cleared as children are adopted and detached. Destruction has two
 * stages: marking hides a subtree at once, while its memory lasts until the owner lets go of it.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace vantrel::engine {

GameObject::GameObject(Engine& engine, std::string name, Rect rect)
    : engine_(engine), name_(std::move(name)), rect_(rect) {}

// Components go first: they may still refer to the widgets while they are destroyed.
GameObject::~GameObject() {
  // Left to themselves, members would go in reverse order of declaration, the widgets before the
  // components.
  components_.clear();
  children_.clear();
}

bool GameObject::shown() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

// Every component gets the operation, even after one has accepted it; the result tells whether at
// least one did.
bool GameObject::invoke(std::string_view operation) {
  bool found = false;
  for (Slot& slot : components_) {
    if (slot.component->invoke(operation)) found = true;
  }
  return found;
}

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

}  // namespace

// Rectangles are not relative to the parent, so each level scales the edges about its own
// untransformed centre and then shifts them. With x 100, width 200, scale 0.5 and offset 10, the
// edges 100 and 300 become 160 and 260.
Rect GameObject::screen_rect() const {
  float x0 = rect_.x, y0 = rect_.y, x1 = rect_.x + rect_.w, y1 = rect_.y + rect_.h;
  for (const GameObject* o = this; o; o = o->parent_) {
    const Transform& t = o->transform_;
    const float cx = o->rect_.center_x(), cy = o->rect_.center_y();
    // A turn narrows the width by its cosine: 60 degrees halves it.
    const float sx = t.turn == 0 ? t.scale_x : t.scale_x * std::fabs(std::cos(t.turn * kDegrees));
    x0 = cx + (x0 - cx) * sx + t.offset_x;
    x1 = cx + (x1 - cx) * sx + t.offset_x;
    y0 = cy + (y0 - cy) * t.scale_y + t.offset_y;
    y1 = cy + (y1 - cy) * t.scale_y + t.offset_y;
  }
  // A negative scale swaps the edges; this keeps width and height non-negative.
  return Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

Perspective GameObject::screen_perspective() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    const float turn = o->transform_.turn;
    if (turn == 0) continue;
    // Includes the transforms of the turned object's ancestors, so a child shares the perspective
    // of the whole turned panel.
    const Rect r = o->screen_rect();
    return Perspective{r.x, r.w, r.center_y(), kPerspectiveTaper * std::sin(turn * kDegrees)};
  }
  return Perspective{};
}

float GameObject::screen_alpha() const {
  float alpha = 1;
  for (const GameObject* o = this; o; o = o->parent_) alpha *= o->transform_.alpha;
  return std::clamp(alpha, 0.0f, 1.0f);
}

GameObject& GameObject::add_child(std::string name, Rect rect) {
  auto child = std::make_unique<GameObject>(engine_, std::move(name), rect);
  GameObject& ref = *child;
  adopt(std::move(child));
  return ref;
}

void GameObject::adopt(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::detach_child(GameObject& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      // Ownership must leave the slot before erase, which would otherwise delete the child.
      std::unique_ptr<GameObject> owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::mark_destroyed() {
  destroyed_ = true;
  // destroyed() reads only the object's own flag, so descendants need theirs set too.
  for (auto& child : children_) child->mark_destroyed();
}

void GameObject::attach(std::unique_ptr<platform::Component> component) {
  // The component is not yet in the list here, so find_component() cannot find it while it
  // attaches.
  component->attach(*this, engine_.services());
  components_.push_back(Slot{std::move(component)});
}

LabelWidget& GameObject::add_label(std::string text, TextStyle style) {
  // A second call frees the earlier label, and references to it dangle.
  label_ = std::make_unique<LabelWidget>(std::move(text), style);
  return *label_;
}

PictureWidget& GameObject::add_picture(std::string name) {
  picture_ = PictureWidget{std::move(name)};
  return *picture_;
}

ShapeWidget& GameObject::add_shape(ShapeWidget shape) {
  shape_ = shape;
  return *shape_;
}

ButtonWidget& GameObject::add_button(std::function<void()> on_press) {
  button_ = ButtonWidget{std::move(on_press)};
  return *button_;
}

TextFieldWidget& GameObject::add_text_field() {
  // Capturing this is sound because the object owns the field and can be neither copied nor moved.
  text_field_ = std::make_unique<TextFieldWidget>([this] { engine_.focus_field(this); });
  return *text_field_;
}

SliderWidget& GameObject::add_slider(float min, float max, float value, bool whole_numbers) {
  slider_ = std::make_unique<SliderWidget>(min, max, value, whole_numbers);
  return *slider_;
}

SoundWidget& GameObject::add_sound(std::string clip, double duration, bool loop) {
  sound_ = std::make_unique<SoundWidget>(*this, engine_.audio_out(), std::move(clip), duration, loop);
  return *sound_;
}

AnimationWidget& GameObject::add_animation(bool play_on_enable) {
  animation_ = std::make_unique<AnimationWidget>(*this, play_on_enable);
  return *animation_;
}

}  // namespace vantrel::engine
