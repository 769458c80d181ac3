// The background music across scenes and restarts, its remembered on/off choice, the copies
// that later scenes bring, and the master mute.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app_fixture.h"
#include "platform/setting_keys.h"
#include "scenes/ui_kit.h"
#include "shell/music.h"

namespace vantrel::testing {
namespace {

// Drives the background music through launches, scene loads and restarts, and judges it by the
// recorded audio events, the log and the settings. The value stored under this key decides the
// start: 0 or no value plays, 1 stays silent, and the test with 5 shows neither a start nor a
// button change. The buttons show the present state, so a tap on button_audio_on switches the
// music off and brings up button_audio_off. The tagged music object outlives scene loads, and a
// copy brought by a later scene gives way to it.
constexpr std::string_view kKey = platform::kAudioSourceAppKey;

// Owns a path, not a file: nothing is created here, and whatever a test has written there is
// removed at the end.
class TempFile {
 public:
  TempFile() {
    // The process id keeps test programs running side by side apart, and the counter keeps objects
    // within one program apart: the first in process 4321 gets a name ending in "_4321_1.txt".
    path_ = (std::filesystem::temp_directory_path() /
             ("vantrel_music_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_) + ".txt"))
                .string();
    // A file left over from an earlier process with the same id would otherwise be read as this
    // test's stored choice.
    std::filesystem::remove(path_);
  }
  ~TempFile() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::string path_;
};

void expect_music_buttons(App& app, bool on_shown, bool off_shown) {
  EXPECT_EQ(app.shown("button_audio_on"), on_shown);
  EXPECT_EQ(app.shown("button_audio_off"), off_shown);
}

TEST(Music, FirstLaunchPlaysAndLeavesTheButtonsAsTheSceneShowsThem) {
  App app;
  app.launch("Main");
  EXPECT_TRUE(app.music_playing());
  EXPECT_EQ(app.audio.plays("Musica"), 1);
  expect_music_buttons(app, true, false);
  EXPECT_EQ(app.log.count_prefix("AudioSource_app"), 1) << "the value read is logged";
  EXPECT_EQ(app.stored_values().count(std::string(kKey)), 0u) << "starting the music writes nothing";
}

TEST(Music, SwitchedOffSurvivesARestartWithASettingsFile) {
  // Declared before the App, so it is destroyed after it and the file is removed last.
  TempFile file;
  App app;
  app.use_settings_file(file.path());
  app.launch("Main");
  ASSERT_TRUE(app.tap("button_audio_on"));
  EXPECT_FALSE(app.music_playing());
  EXPECT_EQ(app.log.count("STOP SOUND"), 1);
  expect_music_buttons(app, false, true);

  app.restart();  // a new engine reading the same file
  EXPECT_EQ(app.settings().get_int(kKey), 1);
  EXPECT_FALSE(app.music_playing());
  EXPECT_EQ(app.audio.plays("Musica"), 1) << "only the first launch started it";
  expect_music_buttons(app, false, true);

  ASSERT_TRUE(app.tap("button_audio_off"));
  EXPECT_TRUE(app.music_playing());
  EXPECT_EQ(app.log.count("PLAY SOUND"), 1);
  expect_music_buttons(app, true, false);
  app.restart();
  EXPECT_TRUE(app.music_playing());
  // The three plays are the first launch, the tap on button_audio_off and the second restart; the
  // first restart read 1 and added none.
  EXPECT_EQ(app.audio.plays("Musica"), 3);
  expect_music_buttons(app, true, false);
}

TEST(Music, TheGameStopsItAndHomeStartsItAgainWhenSwitchedOn) {
  App app;
  app.launch("Main");
  ASSERT_TRUE(app.tap("NextScene_Play"));
  ASSERT_TRUE(app.tap("NextScene_word"));
  ASSERT_EQ(app.scene(), "Word");
  EXPECT_FALSE(app.music_playing());
  app.engine().load("Main");
  app.frame();
  EXPECT_TRUE(app.music_playing());
  EXPECT_EQ(app.audio.plays("Musica"), 2);
  expect_music_buttons(app, true, false);
  // The game's stop must not be stored as the player's choice: a stored 1 would have kept "Main"
  // silent above.
  EXPECT_EQ(app.stored_values().count(std::string(kKey)), 0u);
}

TEST(Music, SwitchedOffItStaysSilentAfterTheGame) {
  App app;
  app.launch("Main");
  ASSERT_TRUE(app.tap("button_audio_on"));
  app.engine().load("Word");
  app.frame();
  app.engine().load("Main");
  app.frame();
  EXPECT_FALSE(app.music_playing());
  // The one play is the launch's; on the return to "Main" the stored 1 holds the music back.
  EXPECT_EQ(app.audio.plays("Musica"), 1);
  expect_music_buttons(app, false, true);
}

// A scene of its own with a music copy and the on/off pair, both buttons shown as it is built.
void build_second_home(engine::Engine& e) {
  scenes::music_object(e);
  auto& sound = e.create("MySoundApp", {}).add<shell::MySoundApp>();
  // Both buttons stay active, unlike the pair on "Main", so a start step that set either state
  // would hide one of them.
  sound.button_audio_on = &e.create("button_audio_on", {});
  sound.button_audio_off = &e.create("button_audio_off", {});
}

TEST(Music, AnotherSceneWhileItPlaysLeavesMusicAndButtonsAlone) {
  App app;
  app.add_scene("SecondHome", build_second_home);
  app.launch("Main");
  ASSERT_TRUE(app.music_playing());
  // The stored choice changed behind the music's back: only the playing test may end the step.
  app.settings().set_int(kKey, 1);
  const auto events = app.audio.events;
  app.engine().load("SecondHome");
  app.frame();
  EXPECT_TRUE(app.music_playing());
  EXPECT_EQ(app.audio.events, events) << "the music was interrupted";
  // Had the start step gone on to the stored 1, button_audio_on would be hidden here.
  expect_music_buttons(app, true, true);
}

TEST(Music, ReloadingHomeWhileItPlaysDoesNotRestartTheTrack) {
  App app;
  app.launch("Main");
  // The copy already holds the launch's play, so equal lists later mean that neither scene load
  // stopped or started anything.
  const auto events = app.audio.events;
  ASSERT_TRUE(app.tap("NextScene_Play"));
  ASSERT_TRUE(app.tap("NextScene_Home"));
  ASSERT_EQ(app.scene(), "Main");
  EXPECT_EQ(app.audio.events, events);
  // The on/off buttons of the new "Main" act on the surviving music, not on the removed copy.
  ASSERT_TRUE(app.tap("button_audio_on"));
  EXPECT_FALSE(app.music_playing());
  EXPECT_EQ(app.audio.stops("Musica"), 1);
}

TEST(Music, AStoredValueOtherThanZeroAndOneStartsNothingAndChangesNoButton) {
  App app;
  app.settings().set_int(kKey, 5);
  app.launch("Main");
  EXPECT_FALSE(app.music_playing());
  EXPECT_EQ(app.audio.plays("Musica"), 0);
  // This is how "Main" is built, so here the pair shows that nothing was set, not that music is
  // on.
  expect_music_buttons(app, true, false);
  EXPECT_EQ(app.settings().get_int(kKey), 5);
}

TEST(Music, ALaterCopyIsRemovedAndTheFirstPlaysOn) {
  App app;
  app.launch("Main");
  // Kept to compare identity: a copy that took over would have the same name and tag, but would be
  // another object.
  platform::Object* first = app.music();
  ASSERT_NE(first, nullptr);
  for (const char* scene : {"Play", "Main", "Play", "Information", "Main"}) {
    SCOPED_TRACE(scene);
    app.engine().load(scene);
    app.frame();
    EXPECT_EQ(app.music(), first);
    EXPECT_EQ(app.engine().find_all_with_tag("Musica").size(), 1u);
    int objects = 0;
    // Counts by name over the tree, so a copy that had merely dropped out of the tag lookup would
    // still make two.
    app.engine().for_each_object([&](engine::GameObject& o) { objects += o.name() == "Musica" ? 1 : 0; });
    EXPECT_EQ(objects, 1) << "the removed copy is still in the tree";
    EXPECT_TRUE(app.music_playing());
  }
  EXPECT_EQ(app.audio.plays("Musica"), 1);
  EXPECT_EQ(app.audio.stops("Musica"), 0);
  EXPECT_EQ(app.log.error_count(), 0);
}

// The music buttons of the home screen on a scene that has no music object.
void build_buttons_without_music(engine::Engine& e) {
  auto& on = e.create("button_audio_on", {});
  auto& off = e.create("button_audio_off", {});
  // Starts as the pair for a stored 0, so only the run with a stored 1 proves that both buttons
  // get switched.
  off.set_active(false);
  auto& buttons = e.create("MySoundApp", {}).add<shell::MySoundApp>();
  buttons.button_audio_on = &on;
  buttons.button_audio_off = &off;
}

TEST(Music, WithoutAMusicObjectTheButtonsStillShowTheStoredChoice) {
  for (const int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    App app;
    app.settings().set_int(kKey, stored);
    app.add_scene("Silent", build_buttons_without_music);
    app.launch("Silent");
    // A stored 0 expects on shown and off hidden, a stored 1 the reverse, although nothing can
    // play in this scene.
    expect_music_buttons(app, stored == 0, stored == 1);
    EXPECT_EQ(app.log.count_prefix("AudioSource_app"), 1);
    EXPECT_EQ(app.log.error_count(), 0);
  }
}

// A music object whose tag was forgotten: an ordinary object of its scene.
void build_untagged_music(engine::Engine& e) {
  // An unusual name, so that the expected error line proves the message takes it from the object.
  engine::GameObject& o = e.create("Jukebox", {});
  o.add_sound("music", 1, true);
  o.add<shell::BGSoundScript>();
}

TEST(Music, AnUntaggedMusicObjectNamesItselfInAnErrorLineAndEndsWithItsScene) {
  App app;
  app.add_scene("Untagged", build_untagged_music);
  app.launch("Untagged");
  ASSERT_EQ(app.log.lines.size(), 1u);
  EXPECT_EQ(app.log.lines[0],
            (LogLine{true, "Hay que ponerle un tag (único) en el objeto Jukebox para hacerlo único"}));
  ASSERT_NE(app.find("Jukebox"), nullptr);
  app.engine().load("Credits");
  app.frame();
  EXPECT_EQ(app.find("Jukebox"), nullptr) << "it was kept across the load";
  // A second scene load of it is checked again, and is not taken for a copy.
  app.engine().load("Untagged");
  app.frame();
  EXPECT_NE(app.find("Jukebox"), nullptr);
  // One error for each of the two loads of "Untagged"; "Credits" in between adds none.
  EXPECT_EQ(app.log.error_count(), 2);
}

TEST(Music, MuteSilencesEverythingUntilTheNextSceneWithTheMute) {
  App app;
  app.launch("Main");
  ASSERT_TRUE(app.tap("Boton_Sound_Play"));
  EXPECT_EQ(app.engine().master_volume(), 0.0f);
  EXPECT_FALSE(app.shown("Boton_Sound_Play"));
  EXPECT_TRUE(app.shown("Boton_Sound_Mute"));
  EXPECT_TRUE(app.music_playing()) << "the mute leaves the music running, silently";
  ASSERT_TRUE(app.tap("Boton_Sound_Mute"));
  EXPECT_EQ(app.engine().master_volume(), 1.0f);
  EXPECT_TRUE(app.shown("Boton_Sound_Play"));
  EXPECT_FALSE(app.shown("Boton_Sound_Mute"));

  ASSERT_TRUE(app.tap("Boton_Sound_Play"));
  ASSERT_TRUE(app.tap("NextScene_Play"));  // "Play" holds no mute: still silent
  EXPECT_EQ(app.engine().master_volume(), 0.0f);
  ASSERT_TRUE(app.tap("NextScene_Home"));
  EXPECT_EQ(app.engine().master_volume(), 1.0f);
  EXPECT_TRUE(app.shown("Boton_Sound_Play"));
  // In order: mute, unmute, mute again, then the 1 set when "Main" is loaded anew. The first
  // launch adds no entry, and neither does the load of "Play".
  EXPECT_EQ(app.audio.volumes, (std::vector<float>{0, 1, 0, 1}));
  EXPECT_EQ(app.stored_values().count(std::string(kKey)), 0u) << "the mute is not the music setting";
}

}  // namespace
}  // namespace vantrel::testing
