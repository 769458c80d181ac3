// vantrel: the game in a desktop window.

#include <cstdlib>
#include <iostream>

#include "frontends/desktop/desktop_app.h"
#include "frontends/desktop/desktop_options.h"

int main(int argc, char** argv) {
  using namespace vantrel::desktop;
  std::string error;
  const auto options = parse_desktop_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "vantrel: " << error << "\n(see vantrel --help)\n";
    return 2;
  }
  if (options->help) {
    std::cout << desktop_usage();
    return 0;
  }
#if defined(__SANITIZE_ADDRESS__)
  return run_desktop(*options, std::cout, std::cerr);  // everything torn down for the leak check
#else
  // Quit at once: the game's own state is closed and written (run_desktop waits for the settings
  // file's last write, the audio device is closed); the window, SDL and the libraries' exit
  // handlers would only delay the end by tens of milliseconds, and the system releases all of it.
  const int status = run_desktop(*options, std::cout, std::cerr, true);
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(status);
#endif
}
