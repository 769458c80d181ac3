// The desktop's language, settings place and openable addresses, from given environments; and the
// command line of the program.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "frontends/desktop/desktop_environment.h"
#include "frontends/desktop/desktop_options.h"
#include "platform/device_language.h"

namespace vantrel::desktop {
namespace {

// An environment of exactly these variables.
Getenv environment(std::map<std::string, std::string> values) {
  // The function owns the map, so the pointers it hands out last as long as it does. A name not in
  // the map gives null, as getenv does, which keeps an unset variable apart from an empty one.
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

// A preferred locale wins even over LC_ALL, and its tag comes back unchanged, with its region.
TEST(InterfaceLanguage, PreferredLocalesComeFirst) {
  const auto env = environment({{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "it_IT.UTF-8"}});
  EXPECT_EQ(interface_language_tag({"de-AT", "en"}, env), "de-AT");
  EXPECT_EQ(platform::language_from_tag(interface_language_tag({"de-AT"}, env)), platform::DeviceLanguage::German);
}

TEST(InterfaceLanguage, WithoutLocalesThePosixVariablesDecideInOrder) {
  // What SDL reports nothing for (LANG=C.UTF-8): LC_ALL, then LC_MESSAGES, then LANG.
  EXPECT_EQ(interface_language_tag(
                {}, environment({{"LC_ALL", "pt_BR.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "C.UTF-8"}})),
            "pt_BR.UTF-8");
  // An empty LC_ALL counts as unset, so the next variable decides.
  EXPECT_EQ(interface_language_tag({}, environment({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}})),
            "fr_FR");
  // An empty entry in the list of preferred locales is passed over too, and the environment is
  // asked.
  EXPECT_EQ(interface_language_tag({""}, environment({{"LANG", "zh_TW.UTF-8"}})), "zh_TW.UTF-8");
  EXPECT_EQ(platform::language_from_tag(interface_language_tag({}, environment({{"LANG", "zh_TW.UTF-8"}}))),
            platform::DeviceLanguage::ChineseTraditional);
}

TEST(InterfaceLanguage, NothingKnownIsUndetermined) {
  EXPECT_EQ(interface_language_tag({}, environment({})), "und");
  // The C locale names no language, so its tag maps to Unknown.
  EXPECT_EQ(platform::language_from_tag(interface_language_tag({}, environment({{"LANG", "C.UTF-8"}}))),
            platform::DeviceLanguage::Unknown);
}

TEST(SettingsPath, UnderTheXdgConfigFolderOrHomeConfig) {
  // The slash at the end of the variable is not doubled in the result.
  EXPECT_EQ(settings_path(environment({{"XDG_CONFIG_HOME", "/x/conf/"}, {"HOME", "/home/a"}})),
            "/x/conf/vantrel/settings");
  EXPECT_EQ(settings_path(environment({{"HOME", "/home/a"}})), "/home/a/.config/vantrel/settings");
  // Empty or relative values are to be ignored.
  EXPECT_EQ(settings_path(environment({{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/a"}})),
            "/home/a/.config/vantrel/settings");
  // The relative value conf would depend on the working directory, so the path falls back to HOME.
  EXPECT_EQ(settings_path(environment({{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/a"}})),
            "/home/a/.config/vantrel/settings");
}

TEST(OpenableAddress, OnlyHttpAndHttpsWithoutSpacesOrControls) {
  // Characters special to a shell, such as $ and parentheses, are allowed in an address, and the
  // scheme may be in capitals.
  for (const char* ok : {"https://example.org/a?b=c&d=$(x)", "http://127.0.0.1:8080/", "HTTPS://Example.org"}) {
    EXPECT_TRUE(openable_address(ok)) << ok;
  }
  // Besides other schemes, this covers a scheme with nothing after it, a single slash, a leading
  // dash that a program could read as an option, and blanks or line breaks within the address.
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "https:/one-slash",
                          "https://", "-https://x", "https://a b", "https://a\nb", "https://a\tb", "ftp://x"}) {
    EXPECT_FALSE(openable_address(bad)) << bad;
  }
}

TEST(DesktopOptions, ReadsEveryOption) {
  std::string error;
  // The arguments come without the program's name. Each option here takes the next argument as its
  // value, except --timing, which stands alone.
  const auto o = parse_desktop_options(
      {"--lang", "de",        "--seed",        "42",       "--settings",  "/tmp/s",       "--version",
       "1.0",    "--scene",   "Play",          "--script", "s.txt",       "--screenshot", "o.png",
       "--size", "1080x1920", "--version-url", "http://v", "--probe-url", "http://p",     "--timing"},
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->lang, "de");
  EXPECT_TRUE(o->seed_given);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->settings_path, "/tmp/s");
  EXPECT_EQ(o->version, "1.0");
  EXPECT_EQ(o->scene, "Play");
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->screenshot, "o.png");
  EXPECT_EQ(o->width, 1080);
  EXPECT_EQ(o->height, 1920);
  EXPECT_EQ(o->version_url, "http://v");
  EXPECT_EQ(o->probe_url, "http://p");
  EXPECT_TRUE(o->timing);
}

TEST(DesktopOptions, DefaultsToAWindowFittedToTheDisplay) {
  std::string error;
  const auto o = parse_desktop_options({}, error);
  ASSERT_TRUE(o);
  // Zero for both sides stands for no size given, and seed_given tells a missing seed from a seed
  // of 0.
  EXPECT_EQ(o->width, 0);
  EXPECT_EQ(o->height, 0);
  EXPECT_FALSE(o->seed_given);
  EXPECT_TRUE(o->script.empty());
}

TEST(DesktopOptions, ErrorsNameTheOptionAtFault) {
  // The field names holds the text that the error must contain. The cases cover bad values, a
  // value left out, an unknown option and a bare word that belongs to no option.
  const struct {
    std::vector<std::string> args;
    const char* names;
  } cases[] = {
      {{"--seed", "-1"}, "--seed"},       {{"--seed", "x"}, "--seed"},     {{"--lang"}, "--lang"},
      {{"--size", "100"}, "--size"},      {{"--size", "10x10"}, "--size"}, {{"--size", "540x960x2"}, "--size"},
      {{"--fullscreen"}, "--fullscreen"}, {{"script.txt"}, "script.txt"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a message left from the case before cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(parse_desktop_options(c.args, error)) << c.names;
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
  }
}

// The README's synopsis of the program names exactly the options its --help lists.
TEST(DesktopOptions, TheReadmeSynopsisNamesEveryOptionOfTheHelp) {
  std::ifstream in(VANTREL_SOURCE_DIR "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string text = readme.str();
  const std::size_t start = text.find("```\nvantrel [");
  ASSERT_NE(start, std::string::npos) << "no synopsis of vantrel in the README";
  // The search for the closing fence starts three characters on, past the opening one, or it would
  // find that again and leave an empty synopsis.
  const std::string synopsis = text.substr(start, text.find("```", start + 3) - start);
  std::set<std::string> in_readme, in_help;
  // The first pattern takes the name from a bracket such as [--lang ...]. The second wants a line
  // break or the start, then exactly two spaces, so an option mentioned within a description is
  // not counted.
  const std::regex bracketed(R"(\[(--[a-z-]+))"), listed(R"((?:^|\n)  (--[a-z-]+))");
  for (std::sregex_iterator it(synopsis.begin(), synopsis.end(), bracketed), end; it != end; ++it)
    in_readme.insert((*it)[1]);
  // The text is kept in a named string because the regex iterators point into it while the loop
  // runs.
  const std::string help = desktop_usage();
  for (std::sregex_iterator it(help.begin(), help.end(), listed), end; it != end; ++it) in_help.insert((*it)[1]);
  EXPECT_EQ(in_readme, in_help);
  // Two empty sets would compare equal, so this lower bound catches patterns that no longer match
  // anything.
  EXPECT_GE(in_help.size(), 12u);
}

}  // namespace
}  // namespace vantrel::desktop
