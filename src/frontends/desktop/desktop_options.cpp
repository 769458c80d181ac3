/*
 * Describes the command line once, in a table that both parses the arguments and prints the help,
 * so the two cannot drift apart. Each call builds a new table around a DesktopOptions of its own,
 * and parsing writes straight into that object. Errors travel as text, with an empty string for
 * success; --size has its own reader here, which follows the same convention.
 */
#include "frontends/desktop/desktop_options.h"

#include <charconv>

#include "frontends/common/option_table.h"

namespace vantrel::desktop {
namespace {

// All of the text must be the number: "540px" stops at the "p" and fails, and a value too large
// for int fails through ec. from_chars accepts a minus sign but no plus sign or leading space, so
// callers check the range themselves.
bool whole_number(const std::string& text, int& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first "x", so "540x960" gives 540 and 960, while in "1x2x3" the second part "2x3"
// is no whole number and is refused. Both numbers go through locals, so a refused size leaves the
// options as they were.
std::string read_size(const std::string& text, DesktopOptions& o) {
  const std::size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !whole_number(text.substr(0, x), w) || !whole_number(text.substr(x + 1), h) || w < 90 ||
      h < 160 || w > 16384 || h > 16384) {
    return "--size needs WIDTHxHEIGHT from 90x160 to 16384x16384, got \"" + text + "\"";
  }
  o.width = w;
  o.height = h;
  return "";
}

// The options of the desktop program, bound to `o`.
frontends::OptionTable options_of(DesktopOptions& o) {
  // The --size reader holds `o` by reference, so the table must not be used once `o` is gone; both
  // callers keep it as a temporary within one statement.
  frontends::OptionTable table(
      "usage: vantrel [options]\n"
      "Plays the game in a window. Escape is the back key; closing the window quits.\n");
  table
      .text("--lang", "TAG",
            "interface language (en es de it fr ru ro tr uk pt zh ca, or any tag);\n"
            "default the desktop's language",
            o.lang)
      .value("--seed", "N", "random seed; default from the clock", frontends::seed_reader(o.seed, o.seed_given))
      .text("--settings", "FILE", "settings file; default $XDG_CONFIG_HOME/vantrel/settings", o.settings_path)
      .text("--version", "TEXT", "installed version string; default the build's version", o.version)
      .text("--scene", "NAME", "first scene; default the launch scene", o.scene)
      .text("--script", "FILE",
            "run the commands of FILE first (the language of vantrel-headless),\n"
            "in game time, as fast as they go; then play on",
            o.script)
      .text("--screenshot", "FILE", "after the script (or the first frame), write the window as PNG and quit",
            o.screenshot)
      .value("--size", "WxH", "window size at first; default 540x960, or less to fit the screen",
             [&o](const std::string& text) { return read_size(text, o); })
      .text("--version-url", "URL", "address of the published version file", o.version_url)
      .text("--probe-url", "URL", "address of the connectivity probe", o.probe_url)
      .flag("--timing",
            "print \"first-frame NANOSECONDS\" (CLOCK_REALTIME) when the first frame shows,\n"
            "\"frame NANOSECONDS MICROSECONDS\" for each frame of play (when presented,\n"
            "and how long drawing it took), and \"last-frame NANOSECONDS\" at the end",
            o.timing)
      .flag("--debug",
            "write the game's diagnostic log on standard error (it names the secret\n"
            "word); so does VANTREL_DEBUG=1",
            o.debug)
      .flag("--help", "print this text", o.help, "-h");
  return table;
}

}  // namespace

std::optional<DesktopOptions> parse_desktop_options(const std::vector<std::string>& args, std::string& error) {
  DesktopOptions o;
  // Also clears an error left from an earlier call, since success assigns the empty string. On
  // failure the partly filled options are dropped.
  error = options_of(o).parse(args);
  if (!error.empty()) return std::nullopt;
  return o;
}

std::string desktop_usage() {
  // The table needs an object to bind to even when nothing is parsed.
  DesktopOptions unused;
  return options_of(unused).help();
}

}  // namespace vantrel::desktop
