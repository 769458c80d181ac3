#include "frontends/desktop/desktop_options.h"

#include <charconv>

namespace vantrel::desktop {

const char* const kDesktopUsage =
    "usage: vantrel [options]\n"
    "Plays the game in a window. Escape is the back key; closing the window quits.\n"
    "\n"
    "options:\n"
    "  --lang TAG          interface language (en es de it fr ru ro tr uk pt zh ca, or any tag);\n"
    "                      default the desktop's language\n"
    "  --seed N            random seed; default from the clock\n"
    "  --settings FILE     settings file; default $XDG_CONFIG_HOME/vantrel/settings\n"
    "  --version TEXT      installed version string; default the build's version\n"
    "  --scene NAME        first scene; default the launch scene\n"
    "  --script FILE       run the commands of FILE first (the language of vantrel-headless),\n"
    "                      in game time, as fast as they go; then play on\n"
    "  --screenshot FILE   after the script (or the first frame), write the window as PNG and quit\n"
    "  --size WxH          window size at first; default 540x960, or less to fit the screen\n"
    "  --version-url URL   address of the published version file\n"
    "  --probe-url URL     address of the connectivity probe\n"
    "  --timing            print \"first-frame NANOSECONDS\" (CLOCK_REALTIME) when the first frame shows,\n"
    "                      \"frame NANOSECONDS MICROSECONDS\" for each frame of play (when presented,\n"
    "                      and how long drawing it took), and \"last-frame NANOSECONDS\" at the end\n"
    "  --debug             write the game's diagnostic log on standard error (it names the secret\n"
    "                      word); so does VANTREL_DEBUG=1\n"
    "  --help              print this text\n";

namespace {

bool whole_number(const std::string& text, auto& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::optional<DesktopOptions> parse_desktop_options(const std::vector<std::string>& args, std::string& error) {
  DesktopOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--timing") {
      o.timing = true;
    } else if (arg == "--debug") {
      o.debug = true;
    } else if (arg == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (arg == "--seed") {
      if (!value(text)) return std::nullopt;
      if (!whole_number(text, o.seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
        return std::nullopt;
      }
      o.seed_given = true;
    } else if (arg == "--settings") {
      if (!value(o.settings_path)) return std::nullopt;
    } else if (arg == "--version") {
      if (!value(o.version)) return std::nullopt;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (arg == "--version-url") {
      if (!value(o.version_url)) return std::nullopt;
    } else if (arg == "--probe-url") {
      if (!value(o.probe_url)) return std::nullopt;
    } else if (arg == "--size") {
      if (!value(text)) return std::nullopt;
      const std::size_t x = text.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !whole_number(text.substr(0, x), w) || !whole_number(text.substr(x + 1), h) ||
          w < 90 || h < 160 || w > 16384 || h > 16384) {
        error = "--size needs WIDTHxHEIGHT from 90x160 to 16384x16384, got \"" + text + "\"";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace vantrel::desktop
