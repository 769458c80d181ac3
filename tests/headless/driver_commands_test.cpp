// Commands that cannot be carried out, how many frames each command runs, and restarts.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_app.h"

namespace vantrel::headless_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Failure {
  const char* script;
  int line;
  const char* reason;
};

TEST(DriverCommandsTest, ACommandThatCannotBeCarriedOutEndsTheRunWithStatusTwo) {
  const Failure cases[] = {
      {"tap Log\ntap missing", 2, "no shown object named \"missing\""},
      {"tap secret", 1, "no shown object named \"secret\" (it is hidden)"},
      {"slide missing 3", 1, "no shown object named \"missing\""},
      {"slide secret_slider 0.5", 1, "no shown object named \"secret_slider\" (it is hidden)"},
      {"tap greeting", 1, "object \"greeting\" has no button"},
      {"slide Log 3", 1, "object \"Log\" has no slider"},
      {"text plain", 1, "object \"plain\" has no label"},
      {"text missing", 1, "no object named \"missing\""},
      {"visible missing", 1, "no object named \"missing\""},
      {"# a comment\n\nbogus", 3, "unknown command \"bogus\""},
      {"wait soon", 1, "\"soon\" is not a number"},
      {"slide count x", 1, "\"x\" is not a number"},
      {"wait -2", 1, "a time cannot be negative"},
      {"frame\nwait 1e12", 2, "a time cannot be longer than 3600 seconds"},
      {"tap Go\ntap Log", 2, "no shown object named \"Log\""},  // the button of the previous scene
      {"release 1 1", 1, "the pointer is not down: press first"},
      {"press 1 1\nrelease 1 1\nrelease 1 1", 3, "the pointer is not down: press first"},
      {"press 1 1\npress 1 1", 2, "the pointer is already down: release it first"},
      {"press 1 1\ntouch 1 1", 2, "the pointer is already down: release it first"},
      {"press 1 x", 1, "\"x\" is not a number"},
  };
  // Each case gets its own driver, so a pointer left down or a scene changed by one script cannot
  // reach the next.
  for (const Failure& c : cases) {
    DriverRun run;
    // The added "tap Mute" would print "volume 0" if it were reached. The launch prints no volume
    // line, so finding no "volume" in the output shows that the run stopped at the failing
    // command.
    EXPECT_EQ(run.run(std::string(c.script) + "\ntap Mute\n"), 2) << c.script;
    // The whole error text is compared, so a second message, or a message for the added line,
    // would fail the test as well.
    EXPECT_EQ(run.err.str(), "driver: line " + std::to_string(c.line) + ": " + c.reason + "\n") << c.script;
    EXPECT_THAT(run.out.str(), Not(HasSubstr("volume"))) << "ran on after the failure: " << c.script;
  }
}

// The number of frames a script must run and the engine time it must take. They are separate
// because "frame 0.25" is one frame of a quarter second, while a wait is made of frames of 1/60 s.
struct FrameCount {
  const char* script;
  std::uint64_t frames;
  double seconds;
};

TEST(DriverCommandsTest, EachCommandRunsTheRightNumberOfFrames) {
  const FrameCount cases[] = {
      {"wait 1", 60, 1},
      {"wait 0.5", 30, 0.5},
      {"wait 2.6", 156, 2.6},
      {"wait 0.01", 1, 1.0 / 60},  // a part of a frame is a whole frame
      {"wait 0.0167", 2, 2.0 / 60},  // just over one frame: rounded up, not to the nearest
      // 4.15 s is 249 frames, which the division gives as 249.00000000000003: rounding error
      // does not make a frame of its own.
      {"wait 4.15", 249, 249.0 / 60},
      {"wait 0", 0, 0},
      {"wait 1\nwait 1", 120, 2},
      {"frame", 1, 1.0 / 60},
      {"frame 0.25", 1, 0.25},
      {"frame 0", 1, 0},
      {"tap Log", 1, 1.0 / 60},
      {"slide count 9", 1, 1.0 / 60},
      {"back", 1, 1.0 / 60},
      {"touch 5 5", 1, 1.0 / 60},
      {"press 5 5\nrelease 5 5", 2, 2.0 / 60},
      {"current\ndump\nvisible Log\ntext greeting\nlang fr\n# nothing", 0, 0},
  };
  for (const FrameCount& c : cases) {
    DriverRun run;
    // A driver that has only launched has run no frames, as the "wait 0" case shows, so the counts
    // below belong to the script alone.
    EXPECT_EQ(run.run(c.script), 0) << c.script;
    EXPECT_EQ(run.driver.engine().frame_count(), c.frames) << c.script;
    // The tolerance absorbs floating-point rounding but not a miscounted frame: 1e-4 is far less
    // than 1/60 s, about 0.0167.
    EXPECT_NEAR(run.driver.engine().time(), c.seconds, 1e-4) << c.script;
  }
}

// The cases rest on the layout in test_app.cpp. A press and its release must both land on a button
// to work it: 100,340 and 150,360 are both inside Log, while 100,440 is inside Error, so that drag
// triggers neither. A screen that replaces another ignores presses at first: 0.1 s after Go the
// touch on Back does nothing, 0.3 s after it the touch counts. The first screen of a launch has no
// such delay. The slider spans x 300 to 900 for values 3 to 20, so pressing its left end gives 3
// and releasing at its right end gives 20.
TEST(DriverCommandsTest, PressAndReleaseAreOnePointerUnderTheRulesOfATouch) {
  constexpr const char* kLaunch = "scene Home\nlog visits 1 marked 0\n";
  // Log at 0..200 x 300..380, Error below it, Go at 1100..1180; Away has Back where Log is.
  const struct {
    const char* what;
    const char* script;
    const char* printed;  // after the launch
  } cases[] = {
      {"down and up on Log", "wait 0.3\npress 100 340\nwait 0.5\nrelease 150 360\n", "log hello log\n"},
      {"dragged off to Error", "wait 0.3\npress 100 340\nrelease 100 440\n", ""},
      {"at once on the launch's first screen", "press 100 340\nwait 0.5\nrelease 100 340\n", "log hello log\n"},
      {"too soon after a new screen", "tap Go\npress 100 340\nwait 0.5\nrelease 100 340\n", "scene Away\n"},
      {"the slider follows at once", "wait 0.3\npress 300 340\nrelease 900 340\n", "log count 3\nlog count 20\n"},
      {"a press that began on an earlier screen", "wait 0.3\npress 100 340\ntap Go\nwait 1\nrelease 100 340\n",
       "scene Away\n"},
      {"a double touch on Go", "wait 0.3\ntouch 100 1140\nwait 0.1\ntouch 100 340\n", "scene Away\n"},
      {"the second touch later on", "wait 0.3\ntouch 100 1140\nwait 0.3\ntouch 100 340\n",
       "scene Away\nscene Home\nlog visits 2 marked 0\n"},
      {"touch is one press", "wait 0.3\ntouch 100 340\ntouch 100 340\n", "log hello log\nlog hello log\n"},
  };
  for (const auto& c : cases) {
    DriverRun run;
    EXPECT_EQ(run.run(c.script), 0) << c.what << ": " << run.err.str();
    // Comparing the full output also catches events that should not happen, such as a "scene Home"
    // line after a touch that came too soon.
    EXPECT_EQ(run.out.str(), std::string(kLaunch) + c.printed) << c.what;
  }
}

TEST(DriverCommandsTest, ASoundPlayedByATapPlaysForItsWholeDuration) {
  DriverRun run;
  // At 60 frames a second, 0.45 s is 27 frames and the later 0.05 s is 3 more: 30 frames, the 0.5
  // s that build_home gives the beep.
  EXPECT_EQ(run.run("tap Play\nwait 0.45\n"), 0);
  // Still playing after 0.45 s of its 0.5 s, and over once the clip has run its course.
  auto& beep = *run.driver.engine().find_by_name("beep")->sound();
  EXPECT_TRUE(beep.is_playing());
  // A second run goes on with the same driver, scene and clock, so the sound keeps the progress it
  // had made.
  EXPECT_EQ(run.run("wait 0.05\n"), 0);
  EXPECT_FALSE(beep.is_playing());
}

// Gives a test a directory of its own for settings files, so that tests running side by side do
// not share a store.
class DriverRestartTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters in place, which is why the pattern
    // is a modifiable string and is read back afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-driver-XXXXXX").string();
    // A fatal failure here skips the test body but not TearDown, which then finds dir still empty.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(DriverRestartTest, ARestartForgetsProcessStateAndKeepsAMemoryStore) {
  DriverRun run;
  // The counter is shared by the whole process and is not set back between tests, so only its
  // growth can be checked.
  const int resets_before = ProcessState::resets;
  EXPECT_EQ(run.run("tap Mark\ntap Go\nrestart\ncurrent\n"), 0);
  EXPECT_EQ(ProcessState::resets, resets_before + 1);
  // Mark set the process state to 1, yet the new launch logs "marked 0", while the visit count
  // goes from 1 to 2. The restart also returns from Away to Home, and it prints the volume even
  // though nothing had changed it.
  EXPECT_EQ(run.out.str(),
            "scene Home\nlog visits 1 marked 0\n"
            "scene Away\n"
            "volume 1\n"
            "scene Home\nlog visits 2 marked 0\n"
            "current Home\n");
}

TEST_F(DriverRestartTest, ARestartPrintsTheVolumeTheNewLaunchStartsWith) {
  DriverRun run;
  // Muted before the restart: the new launch is at full volume again, and says so.
  EXPECT_EQ(run.run("tap Mute\nrestart\ntap Mute\n"), 0);
  // The last "volume 0" is a further proof of the reset: muting a driver that was still muted
  // would print nothing.
  EXPECT_EQ(run.out.str(),
            "scene Home\nlog visits 1 marked 0\n"
            "volume 0\n"
            "volume 1\n"
            "scene Home\nlog visits 2 marked 0\n"
            "volume 0\n");
}

TEST_F(DriverRestartTest, ARestartReadsTheSettingsFileAgain) {
  headless::DriverOptions options;
  options.settings_path = (dir / "settings.txt").string();
  {
    DriverRun run(options);
    // One launch and two restarts make three visits.
    EXPECT_EQ(run.run("tap Mark\nrestart\nrestart\n"), 0);
    EXPECT_THAT(run.out.str(), HasSubstr("log visits 3 marked 0\n"));
  }
  // The block above has ended the first driver, so what is read here is what it left behind on
  // disk.
  std::ifstream file(options.settings_path);
  std::stringstream contents;
  contents << file.rdbuf();
  EXPECT_EQ(contents.str(), "visits=3\n");
  // A new process reads what the last one left.
  DriverRun next(options);
  EXPECT_EQ(next.out.str(), "scene Home\nlog visits 4 marked 0\n");
}

TEST_F(DriverRestartTest, ADamagedSettingsFileIsAnErrorEventNotAFailure) {
  headless::DriverOptions options;
  options.settings_path = (dir / "settings.txt").string();
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the driver opens it.
  std::ofstream(options.settings_path) << "visits=lots\n";
  DriverRun run(options);
  EXPECT_THAT(run.out.str(), HasSubstr("error settings file " + options.settings_path));
  // The unreadable value counts as no value: the visits start from 0 and the launch logs 1.
  EXPECT_THAT(run.out.str(), HasSubstr("log visits 1 marked 0\n"));
  EXPECT_EQ(run.run("current\n"), 0);
}

}  // namespace
}  // namespace vantrel::headless_test
