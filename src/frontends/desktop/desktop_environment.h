#pragma once

// What the desktop says about the user: the interface language and where settings live. Pure
// functions over the locale list and the environment, so that tests can give them any values.

#include <string>
#include <vector>

#include "frontends/common/environment.h"

namespace vantrel::desktop {

using frontends::Getenv;

// The language tag of the user's interface: the first of the desktop's preferred locales, else
// the first non-empty of LC_ALL, LC_MESSAGES and LANG; "und" when none says anything.
std::string interface_language_tag(const std::vector<std::string>& preferred_locales, const Getenv& getenv);

// The preferred locales the desktop reports, as tags ("de-AT", "en").
std::vector<std::string> preferred_locales();

// $XDG_CONFIG_HOME/vantrel/settings, with ~/.config when XDG_CONFIG_HOME is unset, empty or not an
// absolute path; empty when there is no home either.
std::string settings_path(const Getenv& getenv);

// Whether the game's diagnostic log is asked for through the environment: VANTREL_DEBUG set to
// anything but nothing or "0".
bool debug_log_asked(const Getenv& getenv);

// Whether an address may be handed to the system's opener: http or https, no spaces or controls.
bool openable_address(std::string_view url);

}  // namespace vantrel::desktop
