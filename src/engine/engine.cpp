#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace vantrel::engine {
namespace {

// A load requested by a start-up step is carried out at once, up to this many in a row.
constexpr int kMaxChainedLoads = 4;

void visit_tree(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) visit_tree(*child, visit);
}

}  // namespace

Engine::Engine(DeviceServices device)
    : device_(device),
      language_device_(device.device, device.settings),
      services_{*this,
                *this,
                *this,
                *this,
                device.settings,
                device.random,
                device.log,
                language_device_,
                device.os,
                device.activity,
                device.http,
                device.folding,
                device.coverage ? *device.coverage : shows_everything_},
      pointer_({[this](float x, float y) { return hit_test(x, y); },
                [this](GameObject& button) { press_target(button); },
                [this](GameObject& o, float x) {
                  SliderWidget* s = o.slider();
                  guarded("slider", o, [&] { s->set_value(s->value_at(o.screen_rect(), x)); });
                }}) {}

Engine::~Engine() {
  tasks_.clear();
  scene_.clear();
  kept_.clear();
}

void Engine::register_scene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

void Engine::launch(std::string_view scene) {
  load(scene);
  carry_out_pending_loads();
  transition_.finish();  // the first screen appears as it is
  rebuild_draw_list();
  // No press meant for an earlier screen can land on the first one, nor on what is drawn with it.
  screen_since_ = overlay_since_ = -std::numeric_limits<double>::infinity();
}

void Engine::set_scene_transition(Color veil, float seconds) { transition_.configure(veil, seconds); }

GameObject& Engine::create(std::string name, Rect rect) {
  scene_.push_back(std::make_unique<GameObject>(*this, std::move(name), rect));
  return *scene_.back();
}

void Engine::frame(float dt, const FrameInput& input) {
  ++frame_count_;
  transition_.advance(dt);
  advance_sounds(dt);
  // The clocks run on while a step waits: the screen is in view all along, so a press once the
  // wait is over is not taken for one made before the screen appeared.
  time_ += dt;
  real_time_ += input.real_seconds.value_or(dt);
  if (holding()) {
    frame_held();
    return;
  }
  back_down_ = input.back;
  // Each pass stops where a step begins to wait for a download; what is left of the frame but
  // its drawing waits with it (frame_held).
  process_input(input);
  if (!holding()) run_frame_steps(dt);
  device_.http.poll();
  if (!holding()) tasks_.resume_ready(dt, frame_count_, [this](const std::string& e) { device_.log.error(e); });
  if (!holding()) {
    advance_animations(dt);
    detect_contacts();
    flush_destroys();
    carry_out_pending_loads();
  }
  rebuild_draw_list();
  back_down_ = false;
}

double Engine::idle_time() const {
  // The veil over a new scene clears at the display rate.
  if (load_pending_ || !to_destroy_.empty() || transition_.running()) return 0;
  double due = tasks_.due_in(kRequestPoll);
  std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
    if (o.destroyed()) return;
    if (const SoundWidget* s = o.sound_widget()) due = std::min(due, s->due_in());
    if (o.shown()) {
      for (const auto& slot : o.components()) {
        due = std::min(due, slot.started ? slot.component->frame_step_due_in() : 0.0);
      }
      if (const AnimationWidget* a = o.animation_widget()) due = std::min(due, a->next_change_in());
    }
    for (const auto& child : o.children()) visit(*child);
  };
  for (const auto& root : kept_) visit(*root);
  for (const auto& root : scene_) visit(*root);
  return due;
}

// A frame while a step waits for its download as if it blocked: the scene stands still (no step,
// task or animation sees the time pass), input is dropped as a blocked program would not have seen it, a press in
// progress ends without effect, and the screen is drawn as it is. Once the download has ended, the waiting step goes
// on, then the start-up steps and the scene load that it held; the next frame is an ordinary one.
void Engine::frame_held() {
  pointer_.drop();
  device_.http.poll();
  if (tasks_.resume_held(frame_count_, [this](const std::string& e) { device_.log.error(e); }) && !holding()) {
    run_start_steps();
    flush_destroys();
    carry_out_pending_loads();
  }
  rebuild_draw_list();
}

void Engine::for_each_object(const std::function<void(GameObject&)>& visit) {
  for (const auto& root : kept_) visit_tree(*root, visit);
  for (const auto& root : scene_) visit_tree(*root, visit);
}

GameObject* Engine::find_by_name(std::string_view name) {
  GameObject* found = nullptr;
  GameObject* found_shown = nullptr;
  for_each_object([&](GameObject& o) {
    if (o.destroyed() || o.name() != name) return;
    if (!found) found = &o;
    if (!found_shown && o.shown()) found_shown = &o;
  });
  return found_shown ? found_shown : found;
}

GameObject* Engine::hit_test(float x, float y) {
  GameObject* top = nullptr;
  for_each_object([&](GameObject& o) {
    if ((o.button() || o.slider()) && o.shown() && o.screen_alpha() > 0 && o.screen_rect().contains(x, y)) top = &o;
  });
  return top;
}

void Engine::guarded(const char* what, const GameObject& object, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    device_.log.error(std::string(what) + " of " + object.name() + " failed: " + e.what());
  }
}

void Engine::component_step(const char* what, GameObject& object, const std::function<void()>& step) {
  struct Stepping {
    GameObject*& current;
    GameObject* const outer;
    ~Stepping() { current = outer; }  // also when the step throws what guarded() lets through
  } scope{stepping_, stepping_};
  stepping_ = &object;
  guarded(what, object, step);
}

void Engine::start(platform::Task task) {
  const void* owner = stepping_ ? stepping_ : tasks_.resuming_owner();
  tasks_.start(std::move(task), frame_count_, owner);
}

// --- input -------------------------------------------------------------------------------------

void Engine::press(GameObject& object) {
  // A tap lands on whatever is topmost at the object's centre, as a finger would: an overlay
  // above a button takes the press.
  const Rect r = object.screen_rect();
  GameObject* target = hit_test(r.center_x(), r.center_y());
  press_target(target ? *target : object);
}

void Engine::press_target(GameObject& target) {
  ButtonWidget* button = target.button();
  if (!button || !button->interactable || !button->on_press || !target.shown()) return;
  guarded("button", target, button->on_press);
}

void Engine::process_input(const FrameInput& input) {
  // Each name is looked up when its press is carried out: a press before it in the same frame may
  // have hidden a control, or shown another of that name.
  for (const std::string& name : input.taps) {
    if (holding()) return;
    if (GameObject* o = find_by_name(name); o && o->shown()) press(*o);
  }
  for (const SliderValue& slide : input.slides) {
    if (holding()) return;
    GameObject* const o = find_by_name(slide.name);
    const float value = slide.value;
    if (o && o->shown() && o->slider()) guarded("slider", *o, [&] { o->slider()->set_value(value); });
  }
  for (const PointerEvent& p : input.pointer) {
    if (holding()) return;
    pointer_.handle(p, real_time_, std::max(screen_since_, overlay_since_));
  }
  if (!holding()) process_typing(input.text);
}

// An overlay is a control over the whole screen, which takes every press meant for what lies
// below: when one comes into view, a press right after is not taken, as on a new screen. Called
// for every shown button and slider of a drawing pass.
void Engine::note_control_in_view(GameObject& o) {
  if (o.screen_alpha() <= 0 || !o.note_in_view(draw_pass_)) return;
  const Rect r = o.screen_rect();
  if (r.x <= 0 && r.y <= 0 && r.x + r.w >= kReferenceWidth && r.y + r.h >= kReferenceHeight) {
    overlay_since_ = real_time_;
  }
}

GameObject* Engine::focused_field() {
  if (focused_ && (focused_->destroyed() || !focused_->shown())) focus_field(nullptr);
  return focused_;
}

void Engine::focus_field(GameObject* field) {
  if (field && !field->text_field()) field = nullptr;
  if (field == focused_) return;
  if (focused_ && !focused_->destroyed()) focused_->text_field()->set_focused(false);
  focused_ = field;
  if (focused_) focused_->text_field()->set_focused(true);
}

void Engine::process_typing(const std::vector<TextInput>& typing) {
  for (const TextInput& t : typing) {
    GameObject* const o = focused_field();
    if (!o) return;  // nothing to type into: the typing is dropped
    TextFieldWidget& field = *o->text_field();
    switch (t.kind) {
      case TextInput::Kind::Insert: field.insert(t.text); break;
      case TextInput::Kind::Backspace: field.backspace(); break;
      case TextInput::Kind::Compose: field.compose(t.text); break;
      case TextInput::Kind::Replace: field.set_text(t.text); break;
      case TextInput::Kind::Submit:
        if (field.on_submit) guarded("text field", *o, field.on_submit);
        break;
    }
  }
}

// --- lifecycle ---------------------------------------------------------------------------------

void Engine::run_frame_steps(float dt) {
  std::vector<GameObject*> order;
  for_each_object([&](GameObject& o) { order.push_back(&o); });
  for (GameObject* o : order) {
    if (!o->shown()) continue;
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      auto& slot = o->components()[i];
      if (!slot.started) {
        slot.started = true;
        component_step("start-up step", *o, [&] { slot.component->start(); });
        if (holding()) return;
      }
      if (o->destroyed() || !o->shown()) break;
      component_step("frame step", *o, [&] { o->components()[i].component->update(dt); });
      if (holding()) return;
    }
  }
}

void Engine::run_start_steps() {
  std::vector<GameObject*> order;
  for_each_object([&](GameObject& o) { order.push_back(&o); });
  for (GameObject* o : order) {
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      if (!o->shown()) break;
      auto& slot = o->components()[i];
      if (slot.started) continue;
      slot.started = true;
      component_step("start-up step", *o, [&] { slot.component->start(); });
      if (holding()) return;
    }
  }
}

// Sounds move on with the clock at the start of the frame: a sound played at any point of a frame
// plays from that frame's time on, so it ends once its whole duration has passed after it.
void Engine::advance_sounds(float dt) {
  for_each_object([&](GameObject& o) {
    if (SoundWidget* s = o.sound_widget(); s && !o.destroyed()) s->advance(dt);
  });
}

void Engine::advance_animations(float dt) {
  std::vector<GameObject*> order;
  for_each_object([&](GameObject& o) { order.push_back(&o); });
  for (GameObject* o : order) {
    if (o->destroyed()) continue;
    AnimationWidget* a = o->animation_widget();
    if (!a) continue;
    a->notice_shown(o->shown());
    if (o->shown()) guarded("animation", *o, [&] { a->advance(dt); });
  }
}

void Engine::detect_contacts() {
  std::vector<GameObject*> areas;
  for_each_object([&](GameObject& o) {
    if (o.has_contact_area() && o.shown()) areas.push_back(&o);
  });
  std::set<std::pair<const GameObject*, const GameObject*>> now;
  std::vector<std::pair<GameObject*, GameObject*>> entered;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      if (!areas[i]->screen_rect().overlaps(areas[j]->screen_rect())) continue;
      // Keyed independently of tree order, which a keep-alive changes.
      const GameObject* a = areas[i];
      const GameObject* b = areas[j];
      const auto key = std::less<const GameObject*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
      now.insert(key);
      if (!contacts_.count(key)) entered.emplace_back(areas[i], areas[j]);
    }
  }
  contacts_ = std::move(now);
  for (const auto& pair : entered) {
    GameObject* const a = pair.first;
    GameObject* const b = pair.second;
    for (auto& slot : a->components()) component_step("contact step", *a, [&] { slot.component->on_contact(*b); });
    for (auto& slot : b->components()) component_step("contact step", *b, [&] { slot.component->on_contact(*a); });
  }
}

// --- scene manager -----------------------------------------------------------------------------

void Engine::load(std::string_view name) {
  pending_load_ = std::string(name);
  load_pending_ = true;
}

platform::Object* Engine::find_with_tag(std::string_view tag) {
  platform::Object* found = nullptr;
  for_each_object([&](GameObject& o) {
    if (!found && o.shown() && o.tag() == tag) found = &o;
  });
  return found;
}

std::vector<platform::Object*> Engine::find_all_with_tag(std::string_view tag) {
  std::vector<platform::Object*> found;
  for_each_object([&](GameObject& o) {
    if (o.shown() && o.tag() == tag) found.push_back(&o);
  });
  return found;
}

void Engine::destroy(platform::Object& object) {
  auto& o = static_cast<GameObject&>(object);
  if (o.destroyed()) return;
  o.mark_destroyed();
  to_destroy_.push_back(&o);
}

void Engine::keep_alive(platform::Object& object) {
  auto& o = static_cast<GameObject&>(object);
  GameObject* root = &o;
  while (root->parent()) root = root->parent();
  for (auto it = scene_.begin(); it != scene_.end(); ++it) {
    if (it->get() == root) {
      kept_.push_back(std::move(*it));
      scene_.erase(it);
      return;
    }
  }
}

void Engine::flush_destroys() {
  std::vector<GameObject*> pending;
  pending.swap(to_destroy_);
  if (pending.empty()) return;
  pointer_.check_shown();  // while the marked objects still exist
  // Their tasks refer to their components: they end first, while the owners still exist.
  tasks_.end_owned_by([](const void* owner) { return static_cast<const GameObject*>(owner)->destroyed(); });
  for (GameObject* o : pending) {
    if (focused_ && focused_->destroyed()) focused_ = nullptr;  // o or one of its children
    std::erase_if(contacts_, [o](const auto& p) { return p.first == o || p.second == o; });
    if (GameObject* parent = o->parent()) {
      parent->detach_child(*o);  // the returned owner deletes it here
      continue;
    }
    for (auto* roots : {&scene_, &kept_}) {
      std::erase_if(*roots, [o](const auto& root) { return root.get() == o; });
    }
  }
}

void Engine::carry_out_pending_loads() {
  for (int i = 0; i < kMaxChainedLoads && load_pending_ && !holding(); ++i) {
    load_pending_ = false;
    carry_out_load(pending_load_);
  }
}

void Engine::carry_out_load(const std::string& name) {
  const auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    device_.log.error("no scene named \"" + name + "\"; staying on \"" + current_ + "\"");
    return;
  }
  // Everything of the old scene ends: its tasks first, since they refer to its components.
  tasks_.clear();
  contacts_.clear();
  pointer_.drop();
  screen_since_ = real_time_;
  focused_ = nullptr;
  to_destroy_.clear();
  scene_.clear();
  std::erase_if(kept_, [](const auto& root) { return root->destroyed(); });

  current_ = name;
  transition_.start();  // the new scene is there at once; the veil over it only fades
  language_device_.refresh();
  if (on_scene_loaded) on_scene_loaded(name);
  it->second(*this);

  std::vector<GameObject*> created;
  for (const auto& root : scene_) visit_tree(*root, [&](GameObject& o) { created.push_back(&o); });
  for (GameObject* o : created) {
    for (auto& slot : o->components()) {
      if (o->destroyed() || slot.awoken) continue;
      slot.awoken = true;
      component_step("creation step", *o, [&] { slot.component->awake(); });
    }
  }
  flush_destroys();
  run_start_steps();
  flush_destroys();
}

void Engine::set_master_volume(float volume) {
  if (std::isnan(volume)) return;  // not a volume: keep the one there is
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == master_volume_) return;
  master_volume_ = volume;
  device_.audio.set_master_volume(volume);
}

void Engine::draw_object(GameObject& o, DrawList& out) {
  if (!o.active_self() || o.destroyed()) return;
  if (o.button() || o.slider()) note_control_in_view(o);
  const std::size_t first = out.size();
  append_draw_commands(o, out);
  for (const auto& child : o.children()) draw_object(*child, out);
  // A button held down is drawn pressed with everything on it.
  if (const ButtonWidget* b = o.button(); b && b->pressed) apply_pressed_look(out, first, o.screen_rect());
}

DrawList Engine::standby_list() {
  DrawList out;
  for_each_object([&](GameObject& o) {
    if (o.destroyed()) return;
    const LabelWidget* label = o.label_widget();
    if (!o.shown()) {
      append_standby_commands(o, out);
    } else if (label && !label->drawing_enabled()) {
      DrawList own;
      append_standby_commands(o, own);
      for (DrawCommand& c : own) {
        if (c.kind == DrawKind::Text) out.push_back(std::move(c));
      }
    }
  });
  return out;
}

bool Engine::draw_while_downloading() {
  if (drawn_while_downloading_) return false;
  // The screen stays as it is for as long as the download takes: a veil would never clear.
  transition_.finish();
  show_waiting_notices(true);
  build_draw_list();
  drawn_while_downloading_ = true;
  return true;
}

void Engine::show_waiting_notices(bool waiting) {
  for_each_object([waiting](GameObject& o) {
    if (o.waiting_notice() && !o.destroyed()) o.set_active(waiting);
  });
}

void Engine::rebuild_draw_list() {
  show_waiting_notices(holding());
  // A list drawn in the middle of a step is not the last frame's: this one counts as changed.
  const bool drawn_in_step = std::exchange(drawn_while_downloading_, false);
  build_draw_list();
  if (drawn_in_step) draw_list_changed_ = true;
}

void Engine::build_draw_list() {
  DrawList next;
  next.reserve(draw_list_.size());
  ++draw_pass_;
  for (const auto& root : kept_) draw_object(*root, next);
  for (const auto& root : scene_) draw_object(*root, next);
  animating_ = transition_.running();
  if (animating_) next.push_back(transition_.veil());
  for_each_object([&](GameObject& o) {
    if (const AnimationWidget* a = o.animation_widget(); a && a->playing() && o.shown()) animating_ = true;
  });
  draw_list_changed_ = next != draw_list_;
  draw_list_ = std::move(next);
  pointer_.check_shown();
}

}  // namespace vantrel::engine
