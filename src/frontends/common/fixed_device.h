#pragma once

// The device of a native front end: a language settled at start (a script may change it) and the
// installed version.

#include <string>
#include <utility>

#include "platform/device.h"

namespace vantrel::frontends {

class FixedDevice final : public platform::Device {
 public:
  FixedDevice(platform::DeviceLanguage language = platform::DeviceLanguage::English, std::string version = {})
      : language_(language), version_(std::move(version)) {}
  platform::DeviceLanguage language() override { return language_; }
  std::string installed_version() override { return version_; }
  void set_language(platform::DeviceLanguage language) { language_ = language; }
  void set_version(std::string version) { version_ = std::move(version); }

 private:
  platform::DeviceLanguage language_;
  std::string version_;
};

}  // namespace vantrel::frontends
