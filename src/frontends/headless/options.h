#pragma once

// Command-line options of vantrel-headless.

#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/driver.h"

namespace vantrel::headless {

struct CommandLine {
  DriverOptions driver;
  bool seed_given = false;
  std::string script = "-";  // "-": standard input
  std::string version_url;  // empty: the built-in or environment default
  std::string probe_url;
  std::string list_words;  // a language tag: print that word list and exit
  bool help = false;
};

struct OptionsError {
  std::string reason;
};

// Parses argv[1..]; an error names the option at fault.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, OptionsError& error);

// The text of --help, from the same description as the parser: the options, then every command of
// the script language.
std::string usage();

}  // namespace vantrel::headless
