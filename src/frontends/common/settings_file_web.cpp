#include "frontends/common/settings_file.h"

#include "engine/settings.h"

namespace vantrel::frontends {

// Without the file store, the page's module is 10 KB smaller (compressed): the store, its file
// handling and the file system's library. The warning is taken by value, as the native store,
// which keeps it, takes it.
std::unique_ptr<platform::SettingsStore> open_settings_file(
    const std::string& path, bool,
    std::function<void(const std::string&)> warn) {  // NOLINT(performance-unnecessary-value-param)
  warn("settings: no file " + path + " on this page; settings are kept in memory only");
  return std::make_unique<engine::MemorySettings>();
}

}  // namespace vantrel::frontends
