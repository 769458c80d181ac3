// The addresses every front end settles the same way: built in, then the environment, then the
// command line (or the page's settings), an empty value leaving the one before it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frontends/common/app_config.h"

namespace vantrel::frontends_test {
namespace {

frontends::Getenv environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

TEST(AppConfig, CommandLineOverridesEnvironmentOverridesBuiltIn) {
  using frontends::app_config;
  const scenes::AppConfig built_in;
  const auto env = environment({{"VANTREL_VERSION_URL", "http://env/v"}, {"VANTREL_PROBE_URL", "http://env/p"}});
  EXPECT_EQ(app_config("", "", environment({})).addresses.version_file, built_in.addresses.version_file);
  EXPECT_EQ(app_config("", "", environment({})).addresses.probe, built_in.addresses.probe);
  EXPECT_EQ(app_config("", "", env).addresses.version_file, "http://env/v");
  EXPECT_EQ(app_config("", "", env).addresses.probe, "http://env/p");
  EXPECT_EQ(app_config("", "http://line/p", env).addresses.probe, "http://line/p");
  EXPECT_EQ(app_config("", "http://line/p", env).addresses.version_file, "http://env/v");
  EXPECT_EQ(app_config("http://line/v", "", env).addresses.version_file, "http://line/v");
  // A variable that is set but empty leaves the built-in address.
  EXPECT_EQ(app_config("", "", environment({{"VANTREL_PROBE_URL", ""}})).addresses.probe, built_in.addresses.probe);
  EXPECT_EQ(app_config("", "", frontends::no_environment).addresses.probe, built_in.addresses.probe);
}

}  // namespace
}  // namespace vantrel::frontends_test
