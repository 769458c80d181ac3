#pragma once

// The operating system: opening an address in the browser and quitting the application.

#include <string_view>

namespace vantrel::platform {

class Os {
 public:
  virtual ~Os() = default;
  // Hands the address to the system's open-URL service; the outcome is not reported.
  virtual void open_url(std::string_view url) = 0;
  virtual void quit() = 0;
};

}  // namespace vantrel::platform
