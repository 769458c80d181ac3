/*
 * Wires a game session to services that print, and acts as the host of its command runner. A
 * script passed to run goes through runner_, which calls back into the driver for frames, restarts
 * and language changes; those reach session_ or device_, while the services write their events
 * through the one printer_.
 */
#include "frontends/headless/driver.h"

namespace vantrel::headless {

namespace {

frontends::SessionOptions session_options(const DriverOptions& options) {
  frontends::SessionOptions s;
  s.seed = options.seed;
  s.settings_path = options.settings_path;
  s.scene = options.scene;
  return s;
}

}  // namespace

Driver::Driver(const DriverOptions& options, frontends::App app, platform::HttpClient& http, std::ostream& out,
               std::ostream& err)
    : out_(out),
      err_(err),
      printer_(out),
      log_(printer_),
      audio_(printer_),
      os_(printer_),
      activity_(printer_),
      device_(platform::language_from_tag(options.lang), options.version),
      session_(std::move(app), session_options(options),
               frontends::SessionServices{log_, device_, os_, activity_, http, audio_, folding_}) {
  // Set before launch, so that a scene loaded during it is printed too.
  session_.on_scene_loaded = [this](const std::string& name) { printer_.line("scene " + name); };
  launched_ = session_.launch();
}

Driver::~Driver() = default;

int Driver::run(frontends::ScriptSource& script) {
  const int status = runner_.run(script);
  session_.flush_settings();  // a failure to write is said in the output, and is no failure of the run
  return status;
}

int Driver::run(std::istream& script) {
  frontends::StreamScriptSource source(script);
  return run(source);
}

}  // namespace vantrel::headless
