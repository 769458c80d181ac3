#pragma once

// The addresses the game uses, as every front end settles them, and the game built with them.

#include <functional>
#include <string_view>

#include "frontends/common/app_session.h"
#include "scenes/app.h"

namespace vantrel::frontends {

// Reads an environment variable; nullptr when it is unset.
using Getenv = std::function<const char*(const char*)>;

// The process's own environment.
const char* process_getenv(const char* name);

// Built-in addresses, then the environment (VANTREL_VERSION_URL, VANTREL_PROBE_URL), then the
// command line's values; an empty value, set or given, leaves the one before it.
scenes::AppConfig app_config(std::string_view version_url, std::string_view probe_url,
                             const Getenv& getenv = process_getenv);

// An environment with nothing set (the page has none).
const char* no_environment(const char* name);

// The real game: its six scenes with these addresses, launched at the main menu.
App game_app(const scenes::AppConfig& config);

}  // namespace vantrel::frontends
