#pragma once

// The operating system: opening an address in the browser, quitting the application, and the
// device's vibration where it has one.

#include <string_view>

namespace vantrel::platform {

class Os {
 public:
  virtual ~Os() = default;
  // Hands the address to the system's open-URL service; the outcome is not reported.
  virtual void open_url(std::string_view url) = 0;
  virtual void quit() = 0;
  // Vibrates for that many milliseconds; a device without a vibrator does nothing.
  virtual void vibrate(int milliseconds) { (void)milliseconds; }
};

}  // namespace vantrel::platform
