#include "scenes/sounds/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::scenes {
namespace {

constexpr int kRates[] = {44100, 48000};
constexpr double kFullScale = 32767.0;

// Synthesizing is deterministic, so most tests share one rendering of each sound.
const SoundBuffer& sound(std::string_view name, int rate) {
  static std::map<std::pair<std::string, int>, SoundBuffer> cache;
  const auto key = std::make_pair(std::string(name), rate);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, synthesize_sound(name, rate)).first;
  return found->second;
}

int peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int result = 0;
  for (std::size_t i = from; i < to; ++i) result = std::max(result, std::abs(int{s[i]}));
  return result;
}

int peak(const SoundBuffer& b) { return peak(b.samples, 0, b.samples.size()); }

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

double dbfs(double level) { return 20.0 * std::log10(level / kFullScale); }

// Sign changes per second: the dominant pitch of a tone.
double crossings_per_second(const SoundBuffer& b) {
  int crossings = 0;
  for (std::size_t i = 1; i < b.samples.size(); ++i) {
    crossings += (b.samples[i - 1] < 0) != (b.samples[i] < 0);
  }
  return crossings / b.duration_seconds();
}

// The moment in seconds around which the sound's energy lies, its centre of gravity in time.
double energy_centre(const SoundBuffer& b) {
  double weighted = 0, total = 0;
  for (std::size_t i = 0; i < b.samples.size(); ++i) {
    const double energy = static_cast<double>(b.samples[i]) * b.samples[i];
    weighted += energy * static_cast<double>(i) / b.sample_rate;
    total += energy;
  }
  return weighted / total;
}

TEST(SoundSynth, NamesTheSevenSoundsWithLengthsFitForTheirUse) {
  struct Range {
    double min_seconds, max_seconds;
  };
  const std::map<std::string, Range> expected{{"click", {0.03, 0.1}}, {"chime", {0.5, 1.0}},  {"flip", {0.2, 0.45}},
                                              {"end", {1.0, 2.0}},    {"tick", {0.02, 0.06}}, {"music", {16.0, 32.0}},
                                              {"alarm", {1.0, 2.0}}};
  std::set<std::string> names;
  for (std::string_view name : sound_names()) {
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(expected.count(std::string(name)));
    const Range& range = expected.at(std::string(name));
    EXPECT_GE(sound_duration(name), range.min_seconds);
    EXPECT_LE(sound_duration(name), range.max_seconds);
    names.insert(std::string(name));
  }
  EXPECT_EQ(names.size(), expected.size());
}

TEST(SoundSynth, EveryBufferIsAsLongAsItsDurationAtBothRates) {
  for (int rate : kRates) {
    for (std::string_view name : sound_names()) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
      const SoundBuffer& b = sound(name, rate);
      ASSERT_FALSE(b.samples.empty());
      EXPECT_EQ(b.sample_rate, rate);
      const auto expected = static_cast<std::size_t>(std::lround(sound_duration(name) * rate));
      EXPECT_EQ(b.samples.size(), expected);
      EXPECT_NEAR(b.duration_seconds(), sound_duration(name), 1.0 / rate);
      EXPECT_EQ(b.loop, name == "music");
    }
  }
}

TEST(SoundSynth, UnknownNamesAndRatesGiveNothing) {
  for (std::string_view name : {"", "Click", "clicks", "music ", "beep"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(synthesize_sound(name, 44100).samples.empty());
    EXPECT_EQ(sound_duration(name), 0.0);
  }
  for (int rate : {0, -44100}) {
    const SoundBuffer b = synthesize_sound("click", rate);
    EXPECT_TRUE(b.samples.empty());
    EXPECT_EQ(b.duration_seconds(), 0.0);
  }
}

TEST(SoundSynth, LevelsLeaveHeadroomAndTheMusicSitsBelowTheEffects) {
  for (int rate : kRates) {
    const double music_db = dbfs(peak(sound("music", rate)));
    EXPECT_GE(music_db, -13.0) << rate;
    EXPECT_LE(music_db, -8.0) << rate;
    for (std::string_view name : sound_names()) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
      const SoundBuffer& b = sound(name, rate);
      const double peak_db = dbfs(peak(b));
      EXPECT_LE(peak_db, -2.9);  // about -3 dBFS at most: no clipping, room for the mixer
      if (name != "music") {
        EXPECT_GT(peak_db, music_db + 1.0);
      }
      // Audible, not a lone spike: the energy is spread over the sound.
      EXPECT_GT(dbfs(rms(b.samples, 0, b.samples.size())), peak_db - 20.0);
    }
  }
}

TEST(SoundSynth, OneShotsStartAndEndInSilence) {
  for (int rate : kRates) {
    for (std::string_view name : sound_names()) {
      if (name == "music") continue;
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
      const std::vector<std::int16_t>& s = sound(name, rate).samples;
      const int loudest = peak(s, 0, s.size());
      const auto edge = static_cast<std::size_t>(rate / 4000);  // the first and last 0.25 ms
      EXPECT_LE(std::abs(int{s.front()}), 0.01 * kFullScale);
      EXPECT_LE(std::abs(int{s.back()}), 0.01 * kFullScale);
      EXPECT_LE(peak(s, 0, edge), 0.1 * loudest);
      EXPECT_LE(peak(s, s.size() - edge, s.size()), 0.1 * loudest);
    }
  }
}

TEST(SoundSynth, MusicLoopsWithoutAJumpOrAGap) {
  for (int rate : kRates) {
    SCOPED_TRACE(rate);
    const std::vector<std::int16_t>& s = sound("music", rate).samples;
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typical);
    // Fading both ends to silence would join them too, but leave a hole in the music.
    const auto window = static_cast<std::size_t>(rate / 10);
    const double overall = rms(s, 0, s.size());
    EXPECT_GT(rms(s, 0, window), 0.25 * overall);
    EXPECT_GT(rms(s, s.size() - window, s.size()), 0.25 * overall);
  }
}

TEST(SoundSynth, OutputIsTheSameOnEveryCallWhateverCameBefore) {
  std::vector<SoundBuffer> first;
  for (std::string_view name : sound_names()) first.push_back(synthesize_sound(name, 44100));
  const auto names = sound_names();
  for (std::size_t i = names.size(); i-- > 0;) {
    SCOPED_TRACE(std::string(names[i]));
    EXPECT_TRUE(synthesize_sound(names[i], 44100).samples == first[i].samples);
  }
}

// Made in steps (a frame's worth each, on the web) the sound is the one made at once, sample for
// sample; the music takes many steps, none of them the whole of it.
TEST(SoundSynth, MadeInStepsItIsTheSameSound) {
  for (const int rate : {44100, 48000}) {
    for (std::string_view name : sound_names()) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
      SoundMaker maker(name, rate);
      int steps = 0;
      while (!maker.done()) {
        maker.step();
        ++steps;
      }
      const SoundBuffer stepped = maker.take();
      const SoundBuffer& whole = sound(name, rate);
      EXPECT_EQ(stepped.sample_rate, whole.sample_rate);
      EXPECT_EQ(stepped.loop, whole.loop);
      EXPECT_TRUE(stepped.samples == whole.samples);
      if (name == "music") {
        EXPECT_GE(steps, 20);
      }
    }
  }
  EXPECT_TRUE(SoundMaker("no such sound", 48000).done());
  EXPECT_TRUE(SoundMaker("click", 0).take().samples.empty());
}

TEST(SoundSynth, PitchAndTimingDoNotDependOnTheRate) {
  for (std::string_view name : sound_names()) {
    SCOPED_TRACE(std::string(name));
    const SoundBuffer& at_44k = sound(name, 44100);
    const SoundBuffer& at_48k = sound(name, 48000);
    if (name != "flip") {  // a noise's sign changes count its hiss more than its pitch
      EXPECT_NEAR(crossings_per_second(at_48k) / crossings_per_second(at_44k), 1.0, 0.03);
    }
    // Envelopes keep their shape in seconds: a decay counted in samples would shift this.
    // The short click's noise, drawn anew at each rate, moves it by a tenth of a millisecond.
    const double centre = energy_centre(at_44k);
    EXPECT_NEAR(energy_centre(at_48k), centre, std::max(0.01 * centre, 0.0002));
  }
}

}  // namespace
}  // namespace vantrel::scenes
