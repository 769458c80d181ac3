#pragma once

// A new folder of its own for a test's settings file, removed with the test.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel::testing {

struct SettingsFolder {
  explicit SettingsFolder(std::string_view name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("vantrel-" + std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder " + pattern);
    dir = pattern;
    path = (dir / "settings").string();
  }
  ~SettingsFolder() { std::filesystem::remove_all(dir); }
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

  std::filesystem::path dir;
  std::string path;  // the settings file in it
};

}  // namespace vantrel::testing
