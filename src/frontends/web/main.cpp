// vantrel-web: the game compiled for the browser. main() builds the game from the page's settings
// and has the browser call it at each animation frame; the page's event handlers call the
// functions below.

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "frontends/common/app_config.h"
#include "frontends/web/host.h"
#include "frontends/web/web_app.h"
#include "frontends/web/web_services.h"

namespace {

using namespace vantrel;

std::unique_ptr<web::WebApp> app;

// Beside index.html, relative to the page (assemble_site.js writes it). The page's device.js
// sends the version check's requests before the module starts, to the same default.
constexpr const char* kPublishedVersionFile = "version.txt";

std::string page_setting(const char* key) {
  return web::host_text([key](char* out, int size) { return vantrel_host_config(key, out, size); });
}

// The page's settings (its config.js, or the query parameters), else its own site: the published
// version is the file that the build writes beside the page, deployed with it, so that a page and
// the version it is checked against always change together. The probe asks for the same file
// (past the service worker, which never serves it): offline it fails, as the probe must, and no
// other host learns of the visit. A page has no environment. The update button leads to the page
// itself: the site is the web's store.
scenes::AppConfig make_config() {
  std::string version = page_setting("version_url");
  if (version.empty()) version = kPublishedVersionFile;
  std::string probe = page_setting("probe_url");
  if (probe.empty()) probe = kPublishedVersionFile;
  scenes::AppConfig config = frontends::app_config(version, probe, frontends::no_environment);
  config.addresses.update = page_setting("page_url");
  return config;
}

}  // namespace

extern "C" {

// One frame; returns how long the page may sleep before the next one, in seconds (see
// vantrel_host_run_frames).
EMSCRIPTEN_KEEPALIVE double vantrel_frame() { return app ? app->frame(emscripten_get_now()) : -1; }

// The input queued so far, carried out now, within the page's handler of the user's press.
EMSCRIPTEN_KEEPALIVE void vantrel_answer_input() {
  if (app) app->answer_input(emscripten_get_now());
}

EMSCRIPTEN_KEEPALIVE void vantrel_pointer(int kind, float x, float y) {
  if (!app || kind < 0 || kind > 2) return;
  app->queue_pointer(static_cast<engine::PointerEvent::Kind>(kind), x, y);
  vantrel_host_wake();
}

EMSCRIPTEN_KEEPALIVE void vantrel_back() {
  if (!app) return;
  app->queue_back();
  vantrel_host_wake();
}

EMSCRIPTEN_KEEPALIVE int vantrel_tap(const char* name) {
  vantrel_host_wake();
  return app && app->queue_tap(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vantrel_slide(const char* name, float value) {
  vantrel_host_wake();
  return app && app->queue_slide(name, value) ? 1 : 0;
}

// A text field's input element: 0 it took the focus, 1 its whole text is now `text`, 2 Enter,
// 3 `text` was added at its end.
EMSCRIPTEN_KEEPALIVE int vantrel_text(const char* name, int what, const char* text) {
  if (!app || !name || what < 0 || what > 3) return 0;
  vantrel_host_wake();
  return app->queue_text(name, what, text ? text : "") ? 1 : 0;
}

// How the game fits a text into a box on this page, as JSON: {"size":S,"lines":["...",...]}.
// The page's tests compare it with the desktop's on the same cases.
EMSCRIPTEN_KEEPALIVE const char* vantrel_fit_text(const char* text, float w, float h, float size, int bold,
                                                  float min_scale) {
  static std::string json;
  json = web::fitted_json(text ? text : "", w, h, size, bold != 0, min_scale);
  return json.c_str();
}

}  // extern "C"

int main() {
  const double seed = vantrel_host_random_seed();
  // The page states the version of the build it belongs to; the module's own is the fallback.
  std::string version = page_setting("installed_version");
  if (version.empty()) version = VANTREL_VERSION;
  app = std::make_unique<web::WebApp>(frontends::game_app(make_config()), static_cast<std::uint64_t>(std::fabs(seed)),
                                      version);
  vantrel_host_run_frames();
  return 0;
}
