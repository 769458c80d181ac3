// The mixer on its own: sums, clipping, the master volume, loops that wrap and one-shots that end.

#include <gtest/gtest.h>

#include <vector>

#include "frontends/desktop/sound_mixer.h"

namespace vantrel::desktop {
namespace {

// Checks the mixer with tiny clips whose output can be reckoned by hand. The helper fetches one
// buffer per call, and the mixer keeps each voice's position between calls, so successive calls
// show loops and one-shots crossing a buffer's end. Addresses of locals tell the sources apart.
std::vector<std::int16_t> mix(SoundMixer& mixer, std::size_t frames, int channels) {
  // Filled with 7 so that a sample left unwritten shows: silence has to come out as 0.
  std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels), 7);
  mixer.mix(out.data(), frames, channels);
  return out;
}

TEST(SoundMixer, SumsVoicesClipsAndScalesByTheVolume) {
  const MonoClip loud{30000, -30000, 100};
  const MonoClip other{10000, -10000, 100};
  const int a = 0, b = 0;
  struct Case {
    float volume;
    std::vector<std::int16_t> expected;  // stereo
  };
  // At volume 1, 30000 + 10000 = 40000 clips to 32767; at 0.5 it gives 20000, so clipping comes
  // after the volume. The fourth frame lies past both clips.
  for (const Case& c :
       {Case{1.0f, {32767, 32767, -32768, -32768, 200, 200, 0, 0}},
        Case{0.5f, {20000, 20000, -20000, -20000, 100, 100, 0, 0}}, Case{0.0f, {0, 0, 0, 0, 0, 0, 0, 0}}}) {
    SoundMixer mixer(4);
    mixer.set_volume(c.volume);
    ASSERT_TRUE(mixer.play(&a, loud, false));
    ASSERT_TRUE(mixer.play(&b, other, false));
    EXPECT_EQ(mix(mixer, 4, 2), c.expected) << "volume " << c.volume;
    EXPECT_EQ(mixer.sounding(), 0u) << "both one-shots ended with their last sample";
  }
}

TEST(SoundMixer, LoopsWrapAndOneShotsEndAcrossBuffers) {
  const MonoClip ramp{1, 2, 3};
  const int music = 0, shot = 0;
  SoundMixer mixer(2);
  mixer.play(&music, ramp, true);
  mixer.play(&shot, ramp, false);
  EXPECT_EQ(mixer.longest_one_shot_left(), 3u);
  EXPECT_EQ(mix(mixer, 2, 1), (std::vector<std::int16_t>{2, 4}));
  EXPECT_EQ(mixer.longest_one_shot_left(), 1u);
  // Both voices stand at the third sample: 3 + 3 = 6. Then the loop wraps and sounds alone.
  EXPECT_EQ(mix(mixer, 4, 1), (std::vector<std::int16_t>{6, 1, 2, 3}));
  EXPECT_FALSE(mixer.playing(&shot));
  EXPECT_TRUE(mixer.looping(&music));
  EXPECT_TRUE(mixer.loop_sounding());
}

TEST(SoundMixer, ASourcePlaysOneClipAndReleaseKeepsOnlyOneShots) {
  const MonoClip clip(100, 1);
  const int music = 0, shot = 0;
  SoundMixer mixer(2);
  mixer.play(&music, clip, true);
  mixer.play(&music, clip, true);
  EXPECT_EQ(mixer.sounding(), 1u);
  mixer.play(&shot, clip, false);
  EXPECT_FALSE(mixer.play(&clip, clip, false)) << "no third voice";
  // Release ends the loop but lets the one-shot play on without its source, so one voice still
  // sounds.
  mixer.release(&music);
  mixer.release(&shot);
  EXPECT_EQ(mixer.sounding(), 1u);
  EXPECT_FALSE(mixer.playing(&shot));
  EXPECT_EQ(mix(mixer, 1, 1), (std::vector<std::int16_t>{1}));
  // Both voices taken again, one by a released one-shot: a new sound takes that one.
  mixer.play(&music, clip, true);
  ASSERT_TRUE(mixer.play(&shot, clip, false));
  EXPECT_EQ(mixer.sounding(), 2u);
  EXPECT_TRUE(mixer.playing(&shot));
  EXPECT_TRUE(mixer.looping(&music));
  EXPECT_FALSE(mixer.play(&clip, clip, false)) << "both voices have their sources";
}

}  // namespace
}  // namespace vantrel::desktop
