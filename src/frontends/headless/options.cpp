/*
 * Describes the command line once, as a table that both parses the arguments and prints the help.
 * options_of binds the options to the fields of a CommandLine, so parsing writes straight into
 * that object; parse_command_line hands it back only when the table reports no error. usage builds
 * the same table over a throwaway object, just for its text.
 */
#include "frontends/headless/options.h"

#include "frontends/common/option_table.h"
#include "frontends/common/script.h"

namespace vantrel::headless {
namespace {

// The commands of a script, from the table the script parser reads them by.
std::string command_help() {
  std::string out = "commands, one a line ('#' starts a comment):\n";
  for (const frontends::CommandForm& form : frontends::command_forms()) {
    std::string term(form.word);
    // Without this test, a command that takes no arguments would get a term ending in a blank.
    if (!form.arguments.empty()) term.append(" ").append(form.arguments);
    out += frontends::help_entry(term, std::string(form.meaning));
  }
  return out + "X and Y are reference coordinates, in the layout of 1080 x 1920.\n";
}

// The options of vantrel-headless, bound to `line`; `script_given` notes the operand.
frontends::OptionTable options_of(CommandLine& line, bool& script_given) {
  // The operand handler below captures line and script_given by reference, so both must outlive
  // the returned table.
  frontends::OptionTable table(
      "usage: vantrel-headless [options] [SCRIPT | -]\n"
      "Plays the game with no window, driven by a script of commands (standard input when SCRIPT\n"
      "is absent or -), printing every event on standard output.\n");
  table
      .text("--lang", "TAG",
            "device language (en es de it fr ru ro tr uk pt zh ca, zh-Hans, zh-Hant,\n"
            "und, or any other tag); default en",
            line.driver.lang)
      .value("--seed", "N", "random seed; default from the clock",
             frontends::seed_reader(line.driver.seed, line.seed_given))
      .text("--settings", "FILE", "persistent settings file; default in memory", line.driver.settings_path)
      .text("--version", "TEXT", "installed version string; default the build's version", line.driver.version)
      .text("--scene", "NAME", "first scene; default the launch scene", line.driver.scene)
      .text("--version-url", "URL", "address of the published version file", line.version_url)
      .text("--probe-url", "URL", "address of the connectivity probe", line.probe_url)
      .text("--list-words", "TAG", "print the word list of that language and exit", line.list_words)
      .flag("--help", "print this text", line.help, "-h")
      .operands([&line, &script_given](const std::string& script) {
        // The returned string is the error, empty for an accepted operand. With the operands a.txt
        // b.txt, the first call stores a.txt and the second reports both names. The flag is needed
        // because script already starts as "-", which a user may also give.
        if (script_given) return "only one script can be given (got \"" + line.script + "\" and \"" + script + "\")";
        line.script = script;
        script_given = true;
        return std::string();
      })
      .epilogue(command_help());
  return table;
}

}  // namespace

std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, OptionsError& error) {
  CommandLine line;
  bool script_given = false;
  error.reason = options_of(line, script_given).parse(args);
  if (!error.reason.empty()) return std::nullopt;
  return line;
}

std::string usage() {
  CommandLine unused;
  bool script_given = false;
  return options_of(unused, script_given).help();
}

}  // namespace vantrel::headless
