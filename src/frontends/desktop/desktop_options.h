#pragma once

// Command-line options of the desktop program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::desktop {

struct DesktopOptions {
  std::string lang;  // empty: the desktop's language
  std::uint64_t seed = 0;
  bool seed_given = false;  // otherwise from the clock
  std::string settings_path;  // empty: under the XDG configuration folder
  std::string version;  // empty: the build's version
  std::string scene;  // empty: the launch scene
  std::string script;  // empty: none
  std::string screenshot;  // empty: none
  std::string version_url;  // empty: the environment or the built-in address
  std::string probe_url;
  int width = 0, height = 0;  // the window at first, in screen points; 0: fitted to the display
  bool timing = false;  // print when the first frame is drawn
  bool debug = false;  // the game's diagnostic log on standard error
  bool help = false;
};

// Parses argv[1..]; an error names the option at fault.
std::optional<DesktopOptions> parse_desktop_options(const std::vector<std::string>& args, std::string& error);

// The text of --help, from the same description as the parser.
std::string desktop_usage();

}  // namespace vantrel::desktop
