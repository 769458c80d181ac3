#pragma once

// Input that components poll during their frame step.

namespace vantrel::platform {

class Input {
 public:
  virtual ~Input() = default;
  // True only during the frame in which the device's back key went down.
  virtual bool back_key_down() const = 0;
};

}  // namespace vantrel::platform
