#pragma once

// A text field as components see it: the text the player typed, which a component may read,
// replace or clear, and the request to take the keyboard's focus.

#include <functional>
#include <string>
#include <string_view>

namespace vantrel::platform {

class TextField {
 public:
  virtual ~TextField() = default;
  virtual const std::string& text() const = 0;
  virtual void set_text(std::string_view text) = 0;
  // Typing goes to this field from now on.
  virtual void focus() = 0;
  // Called after every change of the text, whoever made it.
  virtual void set_on_change(std::function<void()> on_change) = 0;
};

}  // namespace vantrel::platform
