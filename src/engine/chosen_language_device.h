#pragma once

// The device as components see it: the front end's device, except that a language chosen inside
// the game answers every language question instead of the device's own. The choice is read from
// the settings when a scene is entered, so it applies from the next scene on, like a change of
// the device's language.

#include <optional>

#include "platform/device.h"
#include "platform/language_choice.h"
#include "platform/settings_store.h"

namespace vantrel::engine {

class ChosenLanguageDevice final : public platform::Device {
 public:
  ChosenLanguageDevice(platform::Device& device, platform::SettingsStore& settings)
      : device_(device), settings_(settings) {}

  // Reads the stored choice again (at every scene entry).
  void refresh() { chosen_ = platform::chosen_language(settings_.get_int(platform::kLanguageChoiceKey)); }
  const std::optional<platform::DeviceLanguage>& chosen() const { return chosen_; }

  platform::DeviceLanguage language() override { return chosen_ ? *chosen_ : device_.language(); }
  std::string installed_version() override { return device_.installed_version(); }

 private:
  platform::Device& device_;
  platform::SettingsStore& settings_;
  std::optional<platform::DeviceLanguage> chosen_;
};

}  // namespace vantrel::engine
