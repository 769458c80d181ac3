// A damaged settings file loads defaults for what cannot be read and says so in one log line that
// names the file; the next write changes only the line of its key and keeps the damaged ones as
// they were, and a file too large to read whole is never written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "frontends/common/no_network.h"
#include "frontends/headless/driver.h"
#include "scenes/app.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

// Bytes that can never form a key or a number, broken into lines.
std::string garbage(std::size_t bytes) {
  // The fixed seed gives the same bytes on every run, so a failing case can be reproduced.
  std::mt19937 random(7);
  std::string text;
  for (std::size_t i = 0; i < bytes; ++i) {
    const unsigned byte = random() % 160;
    // A draw of 0 to 31 stays a control byte and 32 to 159 moves up to 128 to 255, so no letter,
    // digit or '=' can appear: 61, the code of '=', becomes 157. A drawn newline turns into NUL,
    // which leaves the line breaks to every 61st byte alone.
    text.push_back(i % 61 == 60 ? '\n' : static_cast<char>(byte < 32 ? (byte == '\n' ? 0 : byte) : byte + 96));
  }
  return text;
}

// Appends whole copies until the size reaches `bytes`, so the result may run over: 1001-byte lines
// up to 276480 bytes make 277 copies, 277277 bytes. `line` must not be empty, or the loop never
// ends.
std::string repeated(const std::string& line, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += line;
  return text;
}

struct Damage {
  const char* what;
  std::string content;
  Values readable;  // what survives; every other key reads as its default, 0
  const char* says;  // part of the one log line; empty: no line at all
};

// googletest finds this by argument-dependent lookup and prints the short name in place of the raw
// bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedSettings : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterised test contains a '/', which would nest one directory in another,
    // and TearDown would remove only the inner one.
    std::replace(name.begin(), name.end(), '/', '_');
    dir = fs::temp_directory_path() / ("vantrel-damage-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(dir);
    path = (dir / "settings").string();
    // The temporary stream closes at the end of the statement, so the content is on file before a
    // test opens it. Binary mode keeps NUL and "\r\n" as given.
    std::ofstream(path, std::ios::binary) << GetParam().content;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string read_back() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir;
  std::string path;
};

TEST_P(DamagedSettings, LoadsDefaultsForBadKeysWithOneLineAndTheNextWriteKeepsTheRest) {
  const Damage& d = GetParam();
  std::vector<std::string> warnings;
  FileSettings settings(path, [&](const std::string& w) { warnings.push_back(w); });

  if (*d.says == '\0') {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  } else {
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(d.says), std::string::npos) << warnings[0];
  }
  for (const auto& [key, value] : d.readable) EXPECT_EQ(settings.get_int(key), value) << key;
  for (const char* key : {"number_players", "AudioSource_app"}) {
    if (!d.readable.count(key)) {
      EXPECT_EQ(settings.get_int(key), 0) << key << " must fall back to its default";
    }
  }

  // The next write, of any key, changes that key's line and keeps every other one: what was
  // damaged is there as it was, and the next start says so again.
  const std::string before = read_back();
  const bool too_large = before.size() > std::size_t{256} * 1024;
  EXPECT_EQ(settings.set_int("AudioSource_app", 1), !too_large);
  EXPECT_EQ(settings.get_int("AudioSource_app"), 1);
  if (too_large) {
    EXPECT_TRUE(read_back() == before) << "a file too large to read whole was rewritten";
    return;
  }
  const std::string after = read_back();
  std::string problem;
  const auto written = FileSettings::parse(after, problem);
  Values expected = d.readable;
  expected["AudioSource_app"] = 1;
  EXPECT_EQ(Values(written.begin(), written.end()), expected);
  std::string old_problem;
  FileSettings::parse(before, old_problem);
  EXPECT_EQ(problem, old_problem);
  warnings.clear();
  FileSettings again(path, [&](const std::string& w) { warnings.push_back(w); });
  EXPECT_EQ(warnings.size(), *d.says == '\0' || too_large ? 0u : 1u);
}

// The length is explicit because a plain C string would end at the NUL and give an empty string.
const std::string kNul("\0", 1);

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        Damage{
            "cut in the middle of a key", "AudioSource_app=1\nnumber_pla", {{"AudioSource_app", 1}}, "line 2: no '='"},
        Damage{"cut after the equals sign",
               "number_players=7\nAudioSource_app=",
               {{"number_players", 7}},
               "line 2: the value of AudioSource_app is not an integer"},
        Damage{"binary garbage", garbage(3000), {}, "line 1"},
        Damage{"garbage between good lines",
               "AudioSource_app=1\n" + garbage(500) + "\nnumber_players=4\n",
               {{"AudioSource_app", 1}, {"number_players", 4}},
               "line 2"},
        Damage{"a NUL inside a value",
               "number_players=4" + kNul + "2\nAudioSource_app=1\n",
               {{"AudioSource_app", 1}},
               "line 1: the value of number_players is not an integer"},
        // Only the first 256 KiB count: what lies beyond is not read at all.
        Damage{"huge",
               "number_players=9\n" + repeated(garbage(1000) + "\n", std::size_t{270} * 1024) + "AudioSource_app=1\n" +
                   repeated("x", 1 << 20),
               {{"number_players", 9}},
               "is larger than 262144 bytes"},
        Damage{
            "a line without '='", "number_players 6\nAudioSource_app=1\n", {{"AudioSource_app", 1}}, "line 1: no '='"},
        Damage{"a value beyond the integers",
               "number_players=99999999999\nAudioSource_app=1\n",
               {{"AudioSource_app", 1}},
               "not an integer in range"},
        Damage{"a value below the integers",
               "AudioSource_app=-2147483649\nnumber_players=3\n",
               {{"number_players", 3}},
               "not an integer in range"},
        Damage{"a key that is no name",
               "number players=5\n=1\nAudioSource_app=1\n",
               {{"AudioSource_app", 1}},
               "line 1: the key is not a valid name"},
        Damage{"three bad lines, one log line",
               "x\ny\nnumber_players=z\nAudioSource_app=1\n",
               {{"AudioSource_app", 1}},
               "line 1"},
        Damage{"line ends of another system",
               "number_players=4\r\nAudioSource_app=1\r\n",
               {{"number_players", 4}, {"AudioSource_app", 1}},
               ""}),
    [](const ::testing::TestParamInfo<Damage>& info) { return "File" + std::to_string(info.index); });

// The whole game launched on a damaged file: one error line naming it, the defaults in play (the
// music starts), and the first change of a setting adds its line to what the file held.
TEST(DamagedSettingsInTheGame, LaunchesOnDefaultsAndKeepsWhatItCannotRead) {
  const fs::path path = fs::temp_directory_path() / ("vantrel-damage-game-" + std::to_string(::getpid()));
  const std::string damaged = "AudioSource_app=1" + kNul + "junk\n" + garbage(200);
  std::ofstream(path, std::ios::binary) << damaged;

  frontends::NoNetwork network;
  headless::DriverOptions options;
  options.seed = 1;
  options.settings_path = path.string();
  options.version = "1.1";
  const frontends::App app{scenes::kLaunchScene, [](Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
                           scenes::reset_process_state};
  std::ostringstream out, err;
  headless::Driver driver(options, app, network, out, err);
  std::istringstream script("tap button_audio_on\n");
  EXPECT_EQ(driver.run(script), 0) << err.str();

  const std::string printed = out.str();
  std::size_t error_lines = 0;
  for (std::size_t at = printed.find("error settings file"); at != std::string::npos;
       at = printed.find("error settings file", at + 1)) {
    ++error_lines;
  }
  EXPECT_EQ(error_lines, 1u) << printed;
  EXPECT_NE(printed.find("error settings file " + path.string() + " is damaged"), std::string::npos) << printed;
  EXPECT_NE(printed.find("sound Musica play"), std::string::npos) << "the music must start on the default setting";

  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string problem;
  const auto read = FileSettings::parse(text, problem);
  EXPECT_EQ(Values(read.begin(), read.end()), (Values{{"AudioSource_app", 1}}));
  EXPECT_EQ(text.rfind(damaged, 0), 0u) << "the damaged lines were not kept";
  fs::remove(path);
}

}  // namespace
}  // namespace vantrel::engine
