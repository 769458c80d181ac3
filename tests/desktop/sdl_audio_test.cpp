// Sound through SDL2_mixer on SDL's dummy audio device (it mixes without a sound card): channels
// per source, loops, release, the master volume, and running silent without a device.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/desktop/sdl_audio.h"
#include "support/recording_log.h"
#include "scenes/sounds/sound_synth.h"

namespace vantrel::desktop {
namespace {


class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_ = std::make_unique<SdlAudio>(log_);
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

TEST_F(AudioTest, ClipsAreInTheDeviceFormat) {
  audio_->poll(true);
  audio_->play(&end_, "lock_sound", "end", false);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
  int channel = -1;
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
    if (Mix_Playing(c)) channel = c;
  }
  ASSERT_GE(channel, 0);
  const scenes::SoundBuffer sound = scenes::synthesize_sound("end", freq == 44100 || freq == 48000 ? freq : 48000);
  const double expected_bytes = static_cast<double>(sound.samples.size()) * SDL_AUDIO_BITSIZE(format) / 8 * channels *
                                freq / sound.sample_rate;
  EXPECT_NEAR(static_cast<double>(Mix_GetChunk(channel)->alen), expected_bytes, 64.0 * channels);
}

TEST_F(AudioTest, EachSourceHasItsOwnChannelAndPlayingAgainStartsOver) {
  audio_->poll(true);
  audio_->play(&chime_, "next_sound", "chime", false);
  audio_->play(&end_, "lock_sound", "end", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio_->play(&end_, "lock_sound", "end", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio_->stop(&chime_, "next_sound");
  EXPECT_FALSE(audio_->playing(&chime_));
  EXPECT_TRUE(audio_->playing(&end_));
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioTest, ReleaseEndsLoopsAndLetsOneShotsFinish) {
  audio_->poll(true);
  audio_->play(&music_, "Musica", "music", true);
  audio_->play(&end_, "lock_sound", "end", false);  // 1.5 s long: still sounding below
  ASSERT_EQ(Mix_Playing(-1), 2);
  audio_->release(&music_);
  audio_->release(&end_);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_FALSE(audio_->playing(&end_));  // no longer the source's: a new object may take its address
}

TEST_F(AudioTest, StopAndReleaseBeforeTheClipsAreReadyCancelThePlay) {
  audio_->play(&music_, "Musica", "music", true);
  audio_->play(&chime_, "next_sound", "chime", false);
  audio_->stop(&music_, "Musica");
  audio_->release(&chime_);
  audio_->poll(true);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, MasterVolumeAppliesToEveryChannel) {
  audio_->set_master_volume(0.5f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  audio_->set_master_volume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  audio_->set_master_volume(1);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

TEST_F(AudioTest, AnUnknownClipIsReported) {
  audio_->poll(true);
  audio_->play(&chime_, "x", "no such clip", false);
  EXPECT_TRUE(log_.has("no such clip"));
  EXPECT_EQ(Mix_Playing(-1), 0);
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
  }
  ASSERT_FALSE(log.lines.empty());
  EXPECT_TRUE(log.has("no sound")) << log.lines.front().text;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace vantrel::desktop
