// Sound sources and the master volume.

#include <gmock/gmock.h>

#include <cmath>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scene S holds one short sound, one loop and a player object whose update hook can start a sound
// in the middle of a frame. The tests compare what reaches the audio output, line by line.
class AudioTest : public EngineTest {
 protected:
  engine::SoundWidget* click = nullptr;  // 0.5 s, once
  engine::SoundWidget* music = nullptr;  // looping

  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      click = &e.create("click_sound", {}).add_sound("click", 0.5, false);
      music = &e.create("music", {}).add_sound("theme", 2, true);
      recorded("player").journal_updates = false;
    });
    // An empty scene to move to, so that loading it ends S and its sources.
    engine.register_scene("T", [](engine::Engine&) {});
    engine.launch("S");
  }
  // Plays the source from a frame step, as components do, and returns the frames until it ends.
  int frames_until_silent(engine::SoundWidget& source, float dt, int max_frames) {
    bool asked = true;
    object("player").find_component<Recorder>()->on_update = [&](Recorder&) {
      if (asked) source.play();
      asked = false;
    };
    frame(dt);
    // The hook refers to this call's local variables, so it must be gone before the function
    // returns.
    object("player").find_component<Recorder>()->on_update = nullptr;
    for (int i = 1; i <= max_frames; ++i) {
      frame(dt);
      if (!source.is_playing()) return i;
    }
    // Zero stands for a source still playing after max_frames; no case expects it.
    return 0;
  }
};

TEST_F(AudioTest, AOneShotEndsByItselfOnceItsDurationHasPassed) {
  struct Case {
    float dt;
    int frames;  // after the frame in which it started
  };
  // The count is 0.5 s divided by the step, rounded up: steps of 0.3 s need two frames. The time
  // of the starting frame is not charged to the sound.
  for (const Case c : {Case{kFrame, 30}, Case{0.1f, 5}, Case{0.3f, 2}, Case{1.0f, 1}, Case{0.125f, 4}}) {
    EXPECT_EQ(frames_until_silent(*click, c.dt, 100), c.frames) << "frames of " << c.dt << " s";
  }
  // Ending by itself is not a stop.
  EXPECT_THAT(audio.transcript, ::testing::Each(::testing::StartsWith("play click_sound click")));
}

TEST_F(AudioTest, PlayingAgainStartsTheClipOver) {
  click->play();
  frames(20);
  click->play();
  // These 29 frames bring the total to 49, well past the 30 of the first play. The sound still
  // runs because the second play reset its clock.
  frames(29);
  EXPECT_TRUE(click->is_playing());
  frames(1);
  EXPECT_FALSE(click->is_playing());
  EXPECT_THAT(audio.transcript, ElementsAre("play click_sound click", "play click_sound click"));
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndStopIsReportedOnlyWhilePlaying) {
  music->stop();
  music->play();
  // At 30 frames to 0.5 s this is 10 s, five rounds of the 2 s theme.
  frames(600);
  EXPECT_TRUE(music->is_playing());
  music->stop();
  music->stop();
  EXPECT_FALSE(music->is_playing());
  click->play();
  frames(60);
  click->stop();  // it has ended by itself
  EXPECT_THAT(audio.transcript, ElementsAre("play music theme loop", "stop music", "play click_sound click"));
}

TEST_F(AudioTest, TheOutputForgetsASourceWhenItsSceneEnds) {
  music->play();
  engine.load("T");
  frame();
  // One release for each source, including the click that never played, and no stop for the music.
  EXPECT_THAT(audio.transcript, ElementsAre("play music theme loop", "release", "release"));
}

TEST_F(AudioTest, TheMasterVolumeIsClampedAndReportedOnlyWhenItChanges) {
  platform::Audio& volume = engine.services().audio;
  EXPECT_EQ(volume.master_volume(), 1);
  // From 1, the first value and the second 0 change nothing. 2 is clamped to 1 and -1 to 0, and
  // the NaN adds no entry.
  for (float v : {1.0f, 0.0f, 0.0f, 0.5f, 2.0f, -1.0f, std::nanf(""), 0.25f}) volume.set_master_volume(v);
  EXPECT_THAT(audio.transcript, ElementsAre("volume 0", "volume 0.5", "volume 1", "volume 0", "volume 0.25"));
  EXPECT_EQ(volume.master_volume(), 0.25f);
}

TEST_F(AudioTest, AnUnchangedVolumeAfterANaNIsNotReportedEither) {
  platform::Audio& volume = engine.services().audio;
  // Starting from 1 shows that a NaN leaves the volume alone. In the test above it was already 0,
  // so a NaN turned into 0 would have gone unnoticed.
  volume.set_master_volume(std::nanf(""));
  EXPECT_EQ(volume.master_volume(), 1);
  EXPECT_THAT(audio.transcript, IsEmpty());
}

}  // namespace
}  // namespace vantrel::engine_test
