/*
 * Settles the two addresses by letting each later source overwrite the earlier one, and wraps the
 * result in an App that a session can launch repeatedly.
 */
#include "frontends/common/app_config.h"

#include <cstdlib>
#include <string>

namespace vantrel::frontends {
namespace {

// The addresses this build was configured with (cmake -DVANTREL_DEFAULT_VERSION_URL=...); empty
// keeps the component's own default.
#ifndef VANTREL_DEFAULT_VERSION_URL
#define VANTREL_DEFAULT_VERSION_URL ""
#endif
#ifndef VANTREL_DEFAULT_PROBE_URL
#define VANTREL_DEFAULT_PROBE_URL ""
#endif
constexpr const char* kBuildVersionUrl = VANTREL_DEFAULT_VERSION_URL;
constexpr const char* kBuildProbeUrl = VANTREL_DEFAULT_PROBE_URL;

}  // namespace

// The lambda holds its own copy of config, because AppSession::launch calls it again at each
// relaunch, when the caller's object may be gone.
App game_app(const scenes::AppConfig& config) {
  return {scenes::kLaunchScene, [config](engine::Engine& engine) { scenes::register_scenes(engine, config); },
          scenes::reset_process_state};
}

scenes::AppConfig app_config(std::string_view version_url, std::string_view probe_url, const Getenv& getenv) {
  scenes::AppConfig config;
  if (*kBuildVersionUrl) config.addresses.version_file = kBuildVersionUrl;
  if (*kBuildProbeUrl) config.addresses.probe = kBuildProbeUrl;
  // An unset variable gives null, so v is tested before its first character. With a built-in A, B
  // here and an empty argument, B stands.
  if (const char* v = getenv("VANTREL_VERSION_URL"); v && *v) config.addresses.version_file = v;
  if (const char* v = getenv("VANTREL_PROBE_URL"); v && *v) config.addresses.probe = v;
  if (!version_url.empty()) config.addresses.version_file = std::string(version_url);
  if (!probe_url.empty()) config.addresses.probe = std::string(probe_url);
  return config;
}

}  // namespace vantrel::frontends
