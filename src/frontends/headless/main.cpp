// vantrel-headless: the game with no window, driven by a script, printing every event.

#include <chrono>
#include <iostream>
#include <memory>

#include "frontends/common/app_config.h"
#include "frontends/common/network_client.h"
#include "frontends/headless/driver.h"
#include "frontends/headless/options.h"
#include "frontends/headless/word_listing.h"

using namespace vantrel;

// The modes that need no game, help and the word list, return before a script is opened or a
// driver built. Refusals made here return 2: bad options, a script that does not open, or an
// unknown first scene.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  headless::OptionsError error;
  const auto line = headless::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "vantrel-headless: " << error.reason << "\n(see vantrel-headless --help)\n";
    return 2;
  }
  if (line->help) {
    std::cout << headless::usage();
    return 0;
  }
  if (!line->list_words.empty()) return headless::print_word_list(line->list_words, std::cout, std::cerr);

  headless::DriverOptions options = line->driver;
  // The flag decides, not the value, so an explicit --seed 0 is kept as given.
  if (!line->seed_given) {
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  if (options.version.empty()) options.version = VANTREL_VERSION;

  frontends::FileScriptSource script;
  // Opened before the driver exists, so a script that fails to open leaves no event on standard
  // output.
  if (!script.open(line->script)) {
    std::cerr << "vantrel-headless: " << script.failure() << "\n";
    return 2;
  }

  // Declared before the driver, which is given a reference to the client, and so destroyed after
  // it.
  const auto http = frontends::make_network_client();
  headless::Driver driver(options, frontends::game_app(frontends::app_config(line->version_url, line->probe_url)),
                          *http, std::cout, std::cerr);
  if (!driver.launched()) {
    std::cerr << "vantrel-headless: " << frontends::unknown_scene_message(options.scene) << "\n";
    return 2;
  }
  return driver.run(script);
}
