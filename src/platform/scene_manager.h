#pragma once

// Scenes and the objects in them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace vantrel::platform {

// The name and tag of the background music object, which outlives scene loads and is found by tag.
inline constexpr std::string_view kMusicObject = "Musica";

class SceneManager {
 public:
  virtual ~SceneManager() = default;
  // Replaces the current scene by the scene of that exact, case-sensitive name after the current
  // frame step. Loading the current scene's name again is a full reload.
  virtual void load(std::string_view name) = 0;
  virtual const std::string& current_name() const = 0;
  // Objects of the current scene and kept-alive objects, in tree order; a destroyed object is
  // never found again.
  virtual Object* find_with_tag(std::string_view tag) = 0;
  virtual std::vector<Object*> find_all_with_tag(std::string_view tag) = 0;
  // Removes the object at the end of the frame; from now on it is found by no lookup.
  virtual void destroy(Object& object) = 0;
  // The object (with everything under it) survives later scene loads.
  virtual void keep_alive(Object& object) = 0;
};

}  // namespace vantrel::platform
