// Sound on SDL's dummy audio device (it runs a device thread without a sound card): clips in the
// device's rate, a voice per source, loops, release, the device closing once all is silent and
// opening again for the next sound, and running silent without a device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/desktop/sdl_audio.h"
#include "scenes/sounds/sound_synth.h"
#include "support/recording_log.h"

namespace vantrel::desktop {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_ = std::make_unique<SdlAudio>(log_, 0.0);  // closes at the first silent poll
    if (!audio_->device_open()) GTEST_SKIP() << "SDL's dummy audio device does not open here";
  }
  void TearDown() override { audio_.reset(); }

  testing::RecordingLog log_;
  std::unique_ptr<SdlAudio> audio_;
  const int music_ = 0, chime_ = 0, end_ = 0;  // sources: only their addresses matter
};

TEST_F(AudioTest, PlaysWhatWasAskedBeforeTheClipsWereReady) {
  audio_->play(&music_, "Musica", "music", true);
  audio_->poll(true);
  EXPECT_TRUE(audio_->playing(&music_));
  EXPECT_TRUE(audio_->looping(&music_));
}

TEST_F(AudioTest, ClipsAreMonoAtTheDeviceRateWithoutSpareCapacity) {
  audio_->poll(true);
  for (std::string_view name : scenes::sound_names()) {
    const MonoClip* clip = audio_->clip(std::string(name));
    ASSERT_NE(clip, nullptr) << name;
    const double expected = scenes::sound_duration(name) * audio_->sample_rate();
    EXPECT_NEAR(static_cast<double>(clip->size()), expected, 64.0) << name;
    EXPECT_EQ(clip->capacity(), clip->size()) << name;
  }
}

TEST_F(AudioTest, EachSourceHasItsOwnVoiceAndPlayingAgainStartsOver) {
  audio_->poll(true);
  audio_->play(&chime_, "next_sound", "chime", false);
  audio_->play(&end_, "lock_sound", "end", false);
  EXPECT_EQ(audio_->sounding(), 2u);
  audio_->play(&end_, "lock_sound", "end", false);
  EXPECT_EQ(audio_->sounding(), 2u);
  audio_->stop(&chime_, "next_sound");
  EXPECT_FALSE(audio_->playing(&chime_));
  EXPECT_TRUE(audio_->playing(&end_));
  EXPECT_EQ(audio_->sounding(), 1u);
}

TEST_F(AudioTest, ReleaseEndsLoopsAndLetsOneShotsFinish) {
  audio_->poll(true);
  audio_->play(&music_, "Musica", "music", true);
  audio_->play(&end_, "lock_sound", "end", false);  // 1.5 s long: still sounding below
  ASSERT_EQ(audio_->sounding(), 2u);
  audio_->release(&music_);
  audio_->release(&end_);
  EXPECT_EQ(audio_->sounding(), 1u);
  EXPECT_FALSE(audio_->playing(&end_));  // no longer the source's: a new object may take its address
}

TEST_F(AudioTest, StopAndReleaseBeforeTheClipsAreReadyCancelThePlay) {
  audio_->play(&music_, "Musica", "music", true);
  audio_->play(&chime_, "next_sound", "chime", false);
  audio_->stop(&music_, "Musica");
  audio_->release(&chime_);
  audio_->poll(true);
  EXPECT_EQ(audio_->sounding(), 0u);
}

TEST_F(AudioTest, TheDeviceRunsOnlyWhileSomethingSounds) {
  audio_->poll(true);
  audio_->poll();  // silent: the device closes
  EXPECT_FALSE(audio_->device_running());
  EXPECT_TRUE(std::isinf(audio_->idle_time()));
  audio_->play(&chime_, "next_sound", "chime", false);
  EXPECT_TRUE(audio_->device_running());
  const double left = audio_->idle_time();
  EXPECT_GT(left, 0.0);
  EXPECT_LE(left, scenes::sound_duration("chime") + 1e-6);
  // The device's thread plays the chime to its end; then the next poll closes the device.
  for (int i = 0; i < 400 && audio_->sounding() > 0; ++i) SDL_Delay(5);
  EXPECT_EQ(audio_->sounding(), 0u);
  audio_->poll();
  EXPECT_FALSE(audio_->device_running());
  audio_->play(&music_, "Musica", "music", true);
  EXPECT_TRUE(audio_->device_running());
  EXPECT_TRUE(std::isinf(audio_->idle_time()));  // a loop: nothing to wait for
  audio_->poll();
  EXPECT_TRUE(audio_->device_running());
}

TEST_F(AudioTest, MutedNothingSoundsAndTheDeviceRests) {
  audio_->poll(true);
  audio_->play(&music_, "Musica", "music", true);
  audio_->play(&end_, "lock_sound", "end", false);
  audio_->set_master_volume(0);
  EXPECT_FALSE(audio_->playing(&end_)) << "a muted one-shot is dropped";
  EXPECT_TRUE(audio_->looping(&music_)) << "the music waits";
  audio_->poll();
  EXPECT_FALSE(audio_->device_running());
  audio_->play(&chime_, "next_sound", "chime", false);
  EXPECT_FALSE(audio_->playing(&chime_));
  EXPECT_FALSE(audio_->device_running());
  audio_->set_master_volume(0.5f);
  EXPECT_TRUE(audio_->device_running()) << "the music sounds again";
  EXPECT_TRUE(audio_->looping(&music_));
}

// At the end of the process the music stops at once and the object goes without waiting for
// the device's thread; nothing of it is called again.
TEST_F(AudioTest, LeftToTheEndOfTheProcessTheDeviceFallsSilent) {
  audio_->poll(true);
  audio_->play(&music_, "Musica", "music", true);
  ASSERT_TRUE(audio_->device_running());
  audio_->leave_to_exit();
  EXPECT_FALSE(audio_->device_running());
  audio_.reset();
  SDL_Delay(30);  // a few of the device's periods: its thread would call into freed memory now
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // what the process's end would do: the device closes
}

TEST_F(AudioTest, AnUnknownClipIsReported) {
  audio_->poll(true);
  audio_->play(&chime_, "x", "no such clip", false);
  EXPECT_TRUE(log_.has("no such clip"));
  EXPECT_EQ(audio_->sounding(), 0u);
}

TEST(AudioWithoutDevice, RunsSilentAndSaysWhy) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::RecordingLog log;
  {
    SdlAudio audio(log);
    EXPECT_FALSE(audio.device_open());
    const int source = 0;
    audio.play(&source, "Musica", "music", true);
    audio.poll(true);
    audio.set_master_volume(0.2f);
    audio.release(&source);
    EXPECT_FALSE(audio.playing(&source));
    EXPECT_TRUE(std::isinf(audio.idle_time()));
  }
  ASSERT_FALSE(log.lines.empty());
  EXPECT_TRUE(log.has("no sound")) << log.lines.front().text;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace vantrel::desktop
