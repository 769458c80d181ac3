#pragma once

// Device queries: the interface language and the installed application's version string.

#include <string>

#include "platform/device_language.h"

namespace vantrel::platform {

class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceLanguage language() = 0;
  virtual std::string installed_version() = 0;
};

}  // namespace vantrel::platform
