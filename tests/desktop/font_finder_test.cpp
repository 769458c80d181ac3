// Finding the face on machines with fewer fonts: fontconfig is pointed at a configuration of the
// test's own, and the finder still picks the best face and says which package to install.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontends/desktop/font_finder.h"

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto";

// Each test gets its own folder, named from the process id and the test name, so tests running
// side by side share neither a configuration nor a font cache. The environment variable that
// points fontconfig there belongs to the whole process, so the value from before the test is kept
// and put back afterwards.
class FewFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vantrel-fonts-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The text is copied into old_ because the pointer from getenv may stop being valid once
    // setenv changes the variable.
    const char* old = std::getenv("FONTCONFIG_FILE");
    had_old_ = old != nullptr;
    if (old) old_ = old;
  }
  void TearDown() override {
    // A variable that was unset has to be unset again: setting it to an empty string would be a
    // different state, which is why had_old_ is kept beside old_.
    if (had_old_) setenv("FONTCONFIG_FILE", old_.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    fs::remove_all(dir_);
  }

  // Fontconfig sees only these font folders.
  void only(const std::string& font_dirs) {
    const fs::path conf = dir_ / "fonts.conf";
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the variable names it. font_dirs goes in as raw XML, so callers pass whole dir
    // elements. The cache lies inside dir_ and is removed with it.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>"
                        << font_dirs << "<cachedir>" << (dir_ / "cache").string() << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  }

  fs::path dir_;
  bool had_old_ = false;
  std::string old_;
};

TEST_F(FewFonts, WithoutNotoSansItNamesThePackageAndDrawsWithWhatThereIs) {
  if (!fs::is_directory(kDejaVu)) GTEST_SKIP() << "needs fonts-dejavu-core (scripts/install-deps.sh desktop)";
  only(std::string("<dir>") + kDejaVu + "</dir>");
  const FontChoice choice = find_fonts();
  EXPECT_NE(choice.bold.family.find("DejaVu"), std::string::npos) << choice.bold.family;
  EXPECT_NE(choice.bold.path.find(kDejaVu), std::string::npos);
  EXPECT_NE(choice.warning.find(std::string("install the package ") + kFontPackage), std::string::npos)
      << choice.warning;
  // DejaVu has every letter but no Chinese: those are the ones said to be missing.
  EXPECT_NE(choice.missing.find("玩家"), std::string::npos) << choice.missing;
  // A letter DejaVu can draw must not be listed, or the message would name characters that do
  // show.
  EXPECT_EQ(choice.missing.find("ş"), std::string::npos) << choice.missing;
}

TEST_F(FewFonts, WithoutTheChineseFaceItNamesItsPackage) {
  // The test also relies on this folder holding no Chinese face; otherwise chinese_bold would be
  // filled.
  if (!fs::exists(std::string(kNoto) + "/NotoSans-Regular.ttf")) GTEST_SKIP() << "needs " << kFontPackage;
  only(std::string("<dir>") + kNoto + "</dir>");
  const FontChoice choice = find_fonts();
  EXPECT_EQ(choice.bold.family, "Noto Sans");
  EXPECT_TRUE(choice.chinese_bold.path.empty()) << choice.chinese_bold.path;
  EXPECT_NE(choice.warning.find(std::string("install the package ") + kChineseFontPackage), std::string::npos)
      << choice.warning;
  EXPECT_NE(choice.missing.find("玩家"), std::string::npos) << choice.missing;
  EXPECT_EQ(choice.missing.find("·"), std::string::npos) << choice.missing;
}

TEST_F(FewFonts, WithNoFontAtAllItSaysSoAndStillReturns) {
  // only() just writes the path as text, so the folder may be made after it, as long as that is
  // before find_fonts() runs.
  only("<dir>" + (dir_ / "empty").string() + "</dir>");
  fs::create_directories(dir_ / "empty");
  const FontChoice choice = find_fonts();
  EXPECT_TRUE(choice.bold.path.empty()) << choice.bold.path;
  EXPECT_NE(choice.warning.find("no font found"), std::string::npos) << choice.warning;
  EXPECT_NE(choice.warning.find(kFontPackage), std::string::npos) << choice.warning;
}

}  // namespace
}  // namespace vantrel::desktop
