/*
 * Walks the arguments once from left to right, filling a CommandLine whose defaults stand for
 * whatever was not given. An argument is an option, an option's value or the one script. The first
 * error stops the walk with a reason in OptionsError and no result, so a caller gets either a full
 * CommandLine or a message.
 */
#include "frontends/headless/options.h"

#include <charconv>

namespace vantrel::headless {

// Kept by hand beside the parser: a new option needs a branch in parse_command_line and a line
// here.
const char* const kUsage =
    "usage: vantrel-headless [options] [SCRIPT | -]\n"
    "Plays the game with no window, driven by a script of commands (standard input when SCRIPT\n"
    "is absent or -), printing every event on standard output.\n"
    "\n"
    "options:\n"
    "  --lang TAG          device language (en es de it fr ru ro tr uk pt zh ca, zh-Hans, zh-Hant,\n"
    "                      und, or any other tag); default en\n"
    "  --seed N            random seed; default from the clock\n"
    "  --settings FILE     persistent settings file; default in memory\n"
    "  --version TEXT      installed version string; default the build's version\n"
    "  --scene NAME        first scene; default the launch scene\n"
    "  --version-url URL   address of the published version file\n"
    "  --probe-url URL     address of the connectivity probe\n"
    "  --list-words TAG    print the word list of that language and exit\n"
    "  --help              print this text\n"
    "\n"
    "commands, one a line ('#' starts a comment):\n"
    "  frame [DT]  wait SECONDS  tap NAME  slide NAME VALUE  back  touch X Y  lang TAG\n"
    "  restart  current  visible NAME  text NAME  dump\n";

std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, OptionsError& error) {
  CommandLine line;
  bool script_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Stepping i here makes the loop skip the value. It is taken as it stands, even with a leading
    // '-', and a repeated option overwrites the earlier value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error.reason = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad option after --help is still an error.
      line.help = true;
    } else if (arg == "--lang") {
      if (!value(line.driver.lang)) return std::nullopt;
    } else if (arg == "--seed") {
      std::string text;
      if (!value(text)) return std::nullopt;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), line.driver.seed);
      // from_chars stops at the first character it cannot use: "12x" leaves ptr at the x, "-1"
      // fails at once, and 18446744073709551616 is out of range, so all three are refused.
      if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        error.reason = "--seed needs a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
        return std::nullopt;
      }
      line.seed_given = true;
    } else if (arg == "--settings") {
      if (!value(line.driver.settings_path)) return std::nullopt;
    } else if (arg == "--version") {
      if (!value(line.driver.version)) return std::nullopt;
    } else if (arg == "--scene") {
      if (!value(line.driver.scene)) return std::nullopt;
    } else if (arg == "--version-url") {
      if (!value(line.version_url)) return std::nullopt;
    } else if (arg == "--probe-url") {
      if (!value(line.probe_url)) return std::nullopt;
    } else if (arg == "--list-words") {
      if (!value(line.list_words)) return std::nullopt;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      error.reason = "unknown option " + arg;
      return std::nullopt;
    } else if (script_given) {
      error.reason = "only one script can be given (got \"" + line.script + "\" and \"" + arg + "\")";
      return std::nullopt;
    } else {
      // A lone "-" lands here too and counts as the script, so a second name after it is refused.
      line.script = arg;
      script_given = true;
    }
  }
  return line;
}

}  // namespace vantrel::headless
