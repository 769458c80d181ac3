#pragma once

// A program's command line, described once: the same table reads the arguments and prints the
// help, so an option cannot be taken without being listed, or listed without being taken.
// Options are whole arguments ("--lang en", never "--lang=en"); a value is the next argument,
// whatever it looks like.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::frontends {

class OptionTable {
 public:
  // Takes one value: returns why it is refused, or nothing when it is taken.
  using Reader = std::function<std::string(const std::string& value)>;

  // `usage`: the help's first lines, up to the options ("usage: PROGRAM ...\nWhat it does.\n").
  explicit OptionTable(std::string usage);

  // An option without a value. `alias` is a second name that the help does not show ("-h").
  OptionTable& flag(std::string name, std::string help, bool& set, std::string alias = "");
  // An option with a value, kept as given.
  OptionTable& text(std::string name, std::string value_name, std::string help, std::string& out);
  // An option with a value that `read` checks and takes.
  OptionTable& value(std::string name, std::string value_name, std::string help, Reader read);
  // What takes the arguments that are not options; without it each is refused as an unknown option.
  OptionTable& operands(Reader read);
  // A section of the help after the options.
  OptionTable& epilogue(std::string text);

  // Reads argv[1..] in order; returns the first error (which names the argument at fault), or an
  // empty string.
  std::string parse(const std::vector<std::string>& args) const;
  // The usage, "options:" and one entry per option, then the epilogue.
  std::string help() const;

  // The column at which the help's descriptions start, after "  --name VALUE".
  static constexpr std::size_t kHelpColumn = 22;

 private:
  struct Option {
    std::string name, alias, value_name, help;
    bool* set = nullptr;  // a flag
    Reader read;  // an option with a value
  };
  std::string usage_;
  std::vector<Option> options_;
  Reader operands_;
  std::string epilogue_;
};

// A help entry in the help's layout: "  TERM" and the description from kHelpColumn on, its lines
// ('\n' in it) one under the other. A term too long for the column puts the description below.
std::string help_entry(const std::string& term, const std::string& description);

// `--seed N`: a whole number over the whole range of 64 bits; `given` is set when it is taken.
OptionTable::Reader seed_reader(std::uint64_t& seed, bool& given);

}  // namespace vantrel::frontends
