#pragma once

// The store of a settings file, opened anew at each launch. The web build has no file system and
// links settings_file_web.cpp instead, which keeps the settings in memory: the page's settings
// live in localStorage, and it names no file.

#include <functional>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace vantrel::frontends {

// The file is written in the background, off the frame; flush() waits for it. create_folder: the
// file's folder is made first (a first run of a window has none yet); a write that still fails
// is the store's to report, through warn.
std::unique_ptr<platform::SettingsStore> open_settings_file(const std::string& path, bool create_folder,
                                                            std::function<void(const std::string&)> warn);

}  // namespace vantrel::frontends
