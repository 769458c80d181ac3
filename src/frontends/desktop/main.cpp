// vantrel: the game in a desktop window.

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
    std::cout << kDesktopUsage;
    return 0;
  }
  return run_desktop(*options, std::cout, std::cerr);
}
