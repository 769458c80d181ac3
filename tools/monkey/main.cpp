// vantrel-monkey: sends a seeded stream of random events to the real scenes and checks the game's
// invariants after each one. Exits 0 when none was violated, 1 on the first violation, 2 on a
// bad command line.

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "monkey/monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: vantrel-monkey [--events N] [--seed N] [--settings FILE] [--lang TAG] [--history N]\n"
    "                      [--event-limit SECONDS] [--watchdog SECONDS]\n"
    "Sends N random events (default 10000) to the real scenes through the headless driver, with a\n"
    "fake network that answers at random, and checks after every event: no step fails and no\n"
    "event hangs; every scene change is one the game allows; every finished game dealt one card\n"
    "per player and exactly one Vantrel card, on the Vantrel's turn; the settings file parses.\n"
    "The same seed replays the same run. On a violation it prints the seed, the events done, the\n"
    "violated invariant and the last events as a driver script, and exits 1.\n";

template <typename T>
bool read_number(std::string_view text, T& out) {
  // from_chars stops at the first character it can't use, so ptr has to reach the end of the text:
  // "10x" parses as 10 but is refused. A number too large for the type fails through ec.
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
  vantrel::monkey::MonkeyOptions options;
  // Arguments are read in pairs, an option and its value. Help stands alone, so it is handled
  // before a value is asked for.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Reached for the last argument when nothing follows it. A trailing "--seed" is reported as
    // lacking its value, a trailing "5" as an unknown argument.
    if (i + 1 >= argc) {
      std::cerr << "vantrel-monkey: "
                << (arg.rfind("--", 0) == 0 ? "option " + std::string(arg) + " needs a value"
                                            : "unknown argument " + std::string(arg))
                << "\n"
                << kUsage;
      return 2;
    }
    // The increment consumes the value, whatever it looks like: in "--seed --help" the second word
    // is taken as the seed and refused as a number.
    const std::string_view value = argv[++i];
    bool good = true;
    if (arg == "--events") {
      good = read_number(value, options.events);
    } else if (arg == "--seed") {
      good = read_number(value, options.seed);
    } else if (arg == "--settings") {
      options.settings_path = value;
    } else if (arg == "--lang") {
      options.language = value;
    } else if (arg == "--history") {
      good = read_number(value, options.history);
    } else if (arg == "--event-limit") {
      // Zero is refused as well as negative numbers: an event fails when it takes longer than the
      // limit, so a limit of zero would fail nearly any event.
      good = read_number(value, options.event_limit_seconds) && options.event_limit_seconds > 0;
    } else if (arg == "--watchdog") {
      good = read_number(value, options.watchdog_seconds) && options.watchdog_seconds > 0;
    } else {
      std::cerr << "vantrel-monkey: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
    if (!good) {
      std::cerr << "vantrel-monkey: " << arg << " needs a positive number, got \"" << value << "\"\n";
      return 2;
    }
  }
  // The run reports to standard output, while complaints about the command line go to standard
  // error.
  const vantrel::monkey::MonkeyResult result =
      vantrel::monkey::run_monkey(options, vantrel::monkey::real_app(), std::cout);
  return result.ok ? 0 : 1;
}
