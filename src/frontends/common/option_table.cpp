/*
 * Keeps the options in the order they were added and uses that one list both to read arguments and
 * to print the help. The builder methods return the table so that calls can be chained. Flags and
 * text options hold references to the caller's variables, which must outlive parse(). Errors
 * travel as strings from a reader through parse() to the caller, an empty string meaning success.
 */
#include "frontends/common/option_table.h"

#include <charconv>

namespace vantrel::frontends {

OptionTable::OptionTable(std::string usage) : usage_(std::move(usage)) {}

OptionTable& OptionTable::flag(std::string name, std::string help, bool& set, std::string alias) {
  options_.push_back({std::move(name), std::move(alias), "", std::move(help), &set, nullptr});
  return *this;
}

OptionTable& OptionTable::text(std::string name, std::string value_name, std::string help, std::string& out) {
  return value(std::move(name), std::move(value_name), std::move(help), [&out](const std::string& v) {
    out = v;
    return std::string();
  });
}

OptionTable& OptionTable::value(std::string name, std::string value_name, std::string help, Reader read) {
  options_.push_back({std::move(name), "", std::move(value_name), std::move(help), nullptr, std::move(read)});
  return *this;
}

OptionTable& OptionTable::operands(Reader read) {
  operands_ = std::move(read);
  return *this;
}

OptionTable& OptionTable::epilogue(std::string text) {
  epilogue_ = std::move(text);
  return *this;
}

std::string OptionTable::parse(const std::vector<std::string>& args) const {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = nullptr;
    for (const Option& o : options_) {
      // The search goes on after a match, so of two options with the same name the one added later
      // is taken.
      if (arg == o.name || (!o.alias.empty() && arg == o.alias)) option = &o;
    }
    // "-" alone is an operand (standard input), as is anything that does not start with '-'.
    const bool looks_like_option = arg.size() > 1 && arg[0] == '-';
    std::string problem;
    if (option && option->set) {
      *option->set = true;
    } else if (option) {
      if (i + 1 >= args.size()) return "option " + arg + " needs a value";
      problem = option->read(args[++i]);
    } else if (looks_like_option || !operands_) {
      problem = "unknown option " + arg;
    } else {
      problem = operands_(arg);
    }
    // Arguments before the refused one have already taken effect in the caller's variables.
    if (!problem.empty()) return problem;
  }
  return "";
}

std::string help_entry(const std::string& term, const std::string& description) {
  std::string out = "  " + term;
  const std::string indent(OptionTable::kHelpColumn, ' ');
  // At least two spaces part term and description: a term of 18 characters still fits (2 + 18 + 2
  // = 22), one of 19 sends the description to the next line.
  if (out.size() + 2 > OptionTable::kHelpColumn) {
    out += '\n' + indent;
  } else {
    out.append(OptionTable::kHelpColumn - out.size(), ' ');
  }
  for (const char c : description) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out + '\n';
}

std::string OptionTable::help() const {
  std::string out = usage_ + "\noptions:\n";
  for (const Option& o : options_) {
    out += help_entry(o.value_name.empty() ? o.name : o.name + " " + o.value_name, o.help);
  }
  // The epilogue is printed as given, so its text must bring its own line end.
  if (!epilogue_.empty()) out += "\n" + epilogue_;
  return out;
}

OptionTable::Reader seed_reader(std::uint64_t& seed, bool& given) {
  return [&seed, &given](const std::string& text) {
    // For an unsigned type from_chars takes no sign and no leading space, and it stops at the
    // first character that does not fit: "12x" ends before the x, so the pointer check refuses it.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      return "--seed needs a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
    }
    given = true;
    return std::string();
  };
}

}  // namespace vantrel::frontends
