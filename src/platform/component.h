#pragma once

// A component: one small class bound to one scene object. The engine runs its creation step when
// the scene is built, its start-up step before its first frame, its frame step once per frame
// while its object is shown, and its contact step when another object enters the object's contact
// area. Buttons and animation events call its public operations; the few operations that a scene
// calls by name are registered with bind_operation.

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/ui.h"

namespace vantrel::platform {

class Component {
 public:
  static constexpr double kOnInputOnly = std::numeric_limits<double>::infinity();

  virtual ~Component() = default;

  virtual void awake() {}
  virtual void start() {}
  // This default records that the component has no frame step of its own.
  virtual void update(float /*dt*/) { no_frame_step_ = true; }
  // Game time the frame step may wait, when no input comes, before it must run again: 0 asks for
  // every frame, kOnInputOnly suits a step that only reacts to input. A still screen sleeps until
  // the soonest of these. By default a component with a frame step of its own runs every frame.
  virtual double frame_step_due_in() const { return no_frame_step_ ? kOnInputOnly : 0; }
  virtual void on_contact(Object& /*other*/) {}

  // Runs the operation registered under that name; false when there is none.
  bool invoke(std::string_view operation) {
    const auto it = operations_.find(operation);
    if (it == operations_.end()) return false;
    it->second();
    return true;
  }

  // Called once by the engine before the creation step.
  void attach(Object& object, Services& services) {
    object_ = &object;
    services_ = &services;
  }

 protected:
  Object& object() { return *object_; }
  Services& services() { return *services_; }
  void bind_operation(std::string name, std::function<void()> operation) {
    operations_[std::move(name)] = std::move(operation);
  }

 private:
  Object* object_ = nullptr;
  Services* services_ = nullptr;
  bool no_frame_step_ = false;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
};

}  // namespace vantrel::platform
