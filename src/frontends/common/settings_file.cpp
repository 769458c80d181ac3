/*
 * Builds the settings store for a path, creating its folder first on request; the store is set to
 * write in the background.
 */
#include "frontends/common/settings_file.h"

#include <filesystem>
#include <system_error>

#include "engine/settings.h"

namespace vantrel::frontends {

std::unique_ptr<platform::SettingsStore> open_settings_file(const std::string& path, bool create_folder,
                                                            std::function<void(const std::string&)> warn) {
  if (create_folder) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create. An error here is dropped, and the store is
    // built all the same.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  }
  return std::make_unique<engine::FileSettings>(path, std::move(warn), engine::FileSettings::Writes::InBackground);
}

}  // namespace vantrel::frontends
