#pragma once

// The 2D user interface as components see it: scene objects that can be shown and hidden, text
// labels, sound sources and animations carried by objects.

#include <string>
#include <string_view>

namespace vantrel::platform {

class Label {
 public:
  virtual ~Label() = default;
  virtual void set_text(std::string_view text) = 0;
  virtual const std::string& text() const = 0;
  // Disabling the drawing hides the text but leaves the label's object active.
  virtual void set_drawing_enabled(bool enabled) = 0;
  virtual bool drawing_enabled() const = 0;
};

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  // Starts the clip from its beginning.
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool is_playing() const = 0;
};

class Animation {
 public:
  virtual ~Animation() = default;
  // Enabling an animation that plays on enable starts its default clip.
  virtual void set_enabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
  // Plays the default clip from its beginning.
  virtual void play_default() = 0;
};

class Object {
 public:
  virtual ~Object() = default;
  virtual const std::string& name() const = 0;
  virtual const std::string& tag() const = 0;
  // Showing and hiding: an inactive object and everything under it is not drawn, takes no input
  // and runs no frame steps, but keeps its state.
  virtual void set_active(bool active) = 0;
  virtual bool active_self() const = 0;
  // Active, and every ancestor active.
  virtual bool shown() const = 0;
  // The widgets the object carries, or nullptr.
  virtual Label* label() = 0;
  virtual SoundSource* sound() = 0;
  virtual Animation* animation() = 0;
  // Runs the operation of that name on the object's components; false when none has it.
  virtual bool invoke(std::string_view operation) = 0;
};

// Shows or hides a look that a scene may leave out (nullptr).
inline void show_if(Object* look, bool shown) {
  if (look) look->set_active(shown);
}

}  // namespace vantrel::platform
