#pragma once

// The addresses the game uses, as every front end settles them, and the game built with them.

#include <string_view>

#include "frontends/common/app_session.h"
#include "frontends/common/environment.h"
#include "scenes/app.h"

namespace vantrel::frontends {

// Built-in addresses (the build's VANTREL_DEFAULT_VERSION_URL and VANTREL_DEFAULT_PROBE_URL, where
// set), then the environment (VANTREL_VERSION_URL, VANTREL_PROBE_URL), then the command line's
// values; an empty value, set or given, leaves the one before it.
scenes::AppConfig app_config(std::string_view version_url, std::string_view probe_url,
                             const Getenv& getenv = process_getenv);

// The real game: its scenes with these addresses, launched at the main menu.
App game_app(const scenes::AppConfig& config);

}  // namespace vantrel::frontends
