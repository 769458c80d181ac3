// The command-line table both native programs read their options by, and print their help from.

#include <gmock/gmock.h>

#include "frontends/common/option_table.h"

namespace vantrel::frontends_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Args = std::vector<std::string>;

// A program with a flag (and its alias), a text, a checked value and operands.
struct Program {
  bool verbose = false;
  std::string name;
  int level = 0;
  std::vector<std::string> files;

  // The table writes into this object: the flag and the text are bound to members and both lambdas
  // hold this, so the Program has to outlive the table and stay where it is.
  frontends::OptionTable table(bool with_operands = true) {
    frontends::OptionTable t("usage: program [options] [FILE...]\nDoes a thing.\n");
    t.flag("--verbose", "say more", verbose, "-v")
        .text("--name", "NAME", "the name;\nsecond line", name)
        .value("--level", "N", "a level from 1 to 3", [this](const std::string& v) {
          // A reader answers with the error text, or with an empty string for an accepted value.
          // The check comes before std::stoi, which would throw on a word such as "high"; a
          // refused value leaves level as it was.
          if (v != "1" && v != "2" && v != "3") return "--level needs 1, 2 or 3, got \"" + v + "\"";
          level = std::stoi(v);
          return std::string();
        });
    if (with_operands) {
      t.operands([this](const std::string& file) {
        if (file == "bad") return std::string("cannot take bad");
        files.push_back(file);
        return std::string();
      });
    }
    return t;
  }
};

TEST(OptionTableTest, ReadsFlagsValuesAndOperandsInAnyOrder) {
  Program p;
  // --name swallows "--verbose", so only the alias -v can have set verbose here. The lone "-" goes
  // to the operands like a file name.
  EXPECT_EQ(p.table().parse({"a.txt", "--name", "--verbose", "-", "--level", "2", "-v", "b.txt"}), "");
  EXPECT_TRUE(p.verbose);
  EXPECT_EQ(p.name, "--verbose");  // a value is the next argument, whatever it looks like
  EXPECT_EQ(p.level, 2);
  EXPECT_EQ(p.files, (std::vector<std::string>{"a.txt", "-", "b.txt"}));

  Program empty;
  EXPECT_EQ(empty.table().parse({}), "");
  EXPECT_FALSE(empty.verbose);
  EXPECT_TRUE(empty.files.empty());
}

TEST(OptionTableTest, TheFirstBadArgumentIsNamed) {
  // Names match whole and in their exact case, and with "-x" before "--speed" the report stops at
  // "-x". Without an operand reader, "a.txt" and "-" count as unknown options.
  const struct {
    Args args;
    bool with_operands;
    std::string error;
  } cases[] = {
      {{"--name"}, true, "option --name needs a value"},
      {{"--verbose", "--level"}, true, "option --level needs a value"},
      {{"--level", "7"}, true, "--level needs 1, 2 or 3, got \"7\""},
      {{"--speed"}, true, "unknown option --speed"},
      {{"--name=x"}, true, "unknown option --name=x"},
      {{"--VERBOSE"}, true, "unknown option --VERBOSE"},
      {{"-x", "--speed"}, true, "unknown option -x"},
      {{"bad"}, true, "cannot take bad"},
      {{"a.txt"}, false, "unknown option a.txt"},
      {{"-"}, false, "unknown option -"},
  };
  for (const auto& c : cases) {
    Program p;
    EXPECT_EQ(p.table(c.with_operands).parse(c.args), c.error) << c.args.front();
  }
}

TEST(OptionTableTest, HelpListsEveryOptionUnderTheUsageInOneColumn) {
  Program p;
  frontends::OptionTable table = p.table();
  table.epilogue("notes:\n  more\n");
  EXPECT_EQ(table.help(),
            "usage: program [options] [FILE...]\n"
            "Does a thing.\n"
            "\n"
            "options:\n"
            "  --verbose           say more\n"
            "  --name NAME         the name;\n"
            "                      second line\n"
            "  --level N           a level from 1 to 3\n"
            "\n"
            "notes:\n"
            "  more\n");
  // The space after -v matters: "--verbose" itself contains "-v", followed by an e.
  EXPECT_THAT(table.help(), Not(HasSubstr("-v ")));  // an alias is taken, not shown
}

TEST(OptionTableTest, AHelpEntryTooWideForTheColumnPutsItsTextBelow) {
  // Two spaces at least between a term and its text, which starts at the column.
  const std::string widest(frontends::OptionTable::kHelpColumn - 4, 'w');
  // The column is 22, so widest has 18 characters: 2 of indent, 18 of term and 2 of gap end
  // exactly at the column. One more w would leave a gap of 1, so the text moves to lines of its
  // own.
  EXPECT_EQ(frontends::help_entry(widest, "fits"), "  " + widest + "  fits\n");
  EXPECT_EQ(frontends::help_entry(widest + "w", "below\nand on"),
            "  " + widest + "w\n" + std::string(22, ' ') + "below\n" + std::string(22, ' ') + "and on\n");
}

TEST(OptionTableTest, SeedsAreWholeNumbersOfSixtyFourBits) {
  for (const auto& [text, seed] : {std::pair{"0", 0ull}, std::pair{"18446744073709551615", 18446744073709551615ull}}) {
    // Starting at 1 makes the seed "0" show up as a real write.
    std::uint64_t value = 1;
    bool given = false;
    EXPECT_EQ(frontends::seed_reader(value, given)(text), "") << text;
    EXPECT_EQ(value, seed);
    EXPECT_TRUE(given);
  }
  // The last one is 2 to the power 64, one above the largest seed; it must be refused, not wrapped
  // to 0.
  for (const char* bad : {"", "-1", "1.5", "12x", " 1", "0x10", "18446744073709551616"}) {
    std::uint64_t value = 0;
    bool given = false;
    EXPECT_EQ(frontends::seed_reader(value, given)(bad),
              std::string("--seed needs a whole number from 0 to 18446744073709551615, got \"") + bad + "\"");
    EXPECT_FALSE(given) << bad;
  }
}

}  // namespace
}  // namespace vantrel::frontends_test
