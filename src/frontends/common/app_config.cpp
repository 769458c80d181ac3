/*
 * Settles the game's addresses from two sources, the later assignment winning, and packs them with
 * the scene registration into an App.
 */
#include "frontends/common/app_config.h"

#include <cstdlib>
#include <string>

namespace vantrel::frontends {

App game_app(const scenes::AppConfig& config) {
  // The config is captured by value because the function is called at each launch, long after this
  // call has returned.
  return {scenes::kLaunchScene, [config](engine::Engine& engine) { scenes::register_scenes(engine, config); },
          scenes::reset_process_state};
}

scenes::AppConfig app_config(std::string_view version_url, std::string_view probe_url, const Getenv& getenv) {
  scenes::AppConfig config;
  if (const char* v = getenv("VANTREL_VERSION_URL"); v && *v) config.addresses.version_file = v;
  if (const char* v = getenv("VANTREL_PROBE_URL"); v && *v) config.addresses.probe = v;
  if (!version_url.empty()) config.addresses.version_file = std::string(version_url);
  if (!probe_url.empty()) config.addresses.probe = std::string(probe_url);
  return config;
}

}  // namespace vantrel::frontends
