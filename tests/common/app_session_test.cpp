// One run of the game as every front end launches it: the first scene, the settings store it
// is given or makes, and what a relaunch tells the audio.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings.h"
#include "frontends/common/app_session.h"
#include "frontends/common/fixed_device.h"
#include "frontends/common/icu_case_folding.h"
#include "support/fake_http.h"
#include "support/recording_audio.h"
#include "support/recording_log.h"

namespace vantrel::frontends_test {
namespace {

namespace fs = std::filesystem;

// Implements both interfaces, so one object can fill the two system slots of SessionServices, and
// ignores each request so that a test opens and quits nothing.
class QuietOs final : public platform::Os, public platform::ActivityHost {
 public:
  void open_url(std::string_view) override {}
  void quit() override {}
  void start_activity(const platform::IntentData&) override {}
};

// "Home" counts its loads in the settings store; "Away" is empty.
frontends::App counting_app() {
  return {"Home",
          [](engine::Engine& engine) {
            engine.register_scene("Home", [](engine::Engine& e) {
              platform::SettingsStore& settings = e.services().settings;
              // Each load of Home adds one, so after two launches the count is 2 if they shared a
              // store and 1 if the second began with a new one.
              settings.set_int("visits", settings.get_int("visits") + 1);
              e.create("home", engine::Rect{0, 0, 10, 10});
            });
            engine.register_scene("Away", [](engine::Engine& e) { e.create("away", engine::Rect{0, 0, 10, 10}); });
          },
          {}};
}

class AppSessionTest : public ::testing::Test {
 protected:
  // With `given` left null the session has to make its own store; a test passes one to see that it
  // is used instead.
  frontends::AppSession session(frontends::SessionOptions options, platform::SettingsStore* given = nullptr) {
    return frontends::AppSession(counting_app(), std::move(options),
                                 frontends::SessionServices{log, device, os, os, http, audio, folding, given});
  }

  testing::RecordingLog log;
  testing::RecordingAudio audio;
  testing::FakeHttp http{"offline"};
  frontends::FixedDevice device;
  frontends::IcuCaseFolding folding;
  QuietOs os;
};

TEST_F(AppSessionTest, AnUnknownFirstSceneIsLoggedAndLoadsNothing) {
  frontends::SessionOptions options;
  options.scene = "Nowhere";
  frontends::AppSession s = session(options);
  // The second launch shows that a failure repeats in the same way: it logs its own error and
  // still leaves no current scene.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_FALSE(s.launch());
    EXPECT_EQ(s.engine().current_name(), "");
  }
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"no scene named \"Nowhere\"", "no scene named \"Nowhere\""}));
}

TEST_F(AppSessionTest, TheStoreTheFrontEndGivesOutlivesEveryRelaunch) {
  // Declared before the session, so it is destroyed after it and the pointer handed over stays
  // valid throughout.
  engine::MemorySettings page;
  frontends::SessionOptions options;
  options.settings_path = "/nonexistent/ignored";  // a given store wins over a file
  frontends::AppSession s = session(options, &page);
  ASSERT_TRUE(s.launch());
  ASSERT_TRUE(s.launch());
  EXPECT_EQ(page.get_int("visits"), 2);
  // The path can't be opened, so an attempt to use that file could show up here as an error.
  EXPECT_EQ(log.error_count(), 0);
}

TEST_F(AppSessionTest, ARelaunchTellsTheAudioTheVolumeItStartsWith) {
  frontends::AppSession s = session({});
  ASSERT_TRUE(s.launch());
  // The first launch reports no volume; only a relaunch does.
  EXPECT_TRUE(audio.volumes.empty());
  s.engine().set_master_volume(0);
  ASSERT_TRUE(s.launch());
  // The 0 comes from set_master_volume and the 1 from the second launch, so a mute doesn't carry
  // over into the next run.
  EXPECT_EQ(audio.volumes, (std::vector<float>{0, 1}));
  EXPECT_EQ(s.engine().current_name(), "Home");
}

TEST_F(AppSessionTest, ASettingsFileInAFolderNotYetMadeIsWrittenOnlyWhenTheSessionMayMakeIt) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("vantrel-session-" + std::to_string(getpid()));
  for (const bool make_folder : {false, true}) {
    // Each pass must begin without the folder, even if an earlier run stopped before its cleanup.
    fs::remove_all(dir);
    frontends::SessionOptions options;
    options.settings_path = (dir / "vantrel" / "settings").string();
    options.create_settings_folder = make_folder;
    // Both passes share the fixture's log, and the errors expected from the first would otherwise
    // count against the second.
    log.lines.clear();
    frontends::AppSession s = session(options);
    ASSERT_TRUE(s.launch());
    EXPECT_EQ(fs::exists(options.settings_path), make_folder);
    // Comparing the two booleans tests both directions: errors must appear when the folder may not
    // be made, and none may appear when it may.
    EXPECT_EQ(log.error_count() > 0, !make_folder) << "a write that fails is reported";
    // A relaunch reads the file again: the count goes on where the file left it.
    ASSERT_TRUE(s.launch());
    // Only this pass has a file to read back: the first launch writes 1, and the relaunch reads it
    // and makes it 2.
    if (make_folder) {
      EXPECT_EQ(s.engine().services().settings.get_int("visits"), 2);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vantrel::frontends_test
