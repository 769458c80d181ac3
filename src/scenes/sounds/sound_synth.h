#pragma once

// Every sound of the game and its music loop are synthesized at start-up into buffers, so no
// audio file ships. The output depends only on the name and the sample rate: it is the same
// on every run and every platform.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel::scenes {

struct SoundBuffer {
  int sample_rate = 0;
  std::vector<std::int16_t> samples;  // mono
  bool loop = false;  // the end joins the start seamlessly (music)

  double duration_seconds() const;
};

// The names of every sound: "click", "chime", "flip", "end", "tick", "music", "alarm".
std::span<const std::string_view> sound_names();

// Synthesizes the sound of that name, mono, at the given rate (44100 or 48000). An unknown
// name or a rate that is not positive gives an empty buffer.
SoundBuffer synthesize_sound(std::string_view name, int sample_rate);

// Makes one sound in steps of a few milliseconds each, so that a long one (the music) can be
// spread over several frames; take() gives the same buffer as synthesize_sound.
class SoundMaker {
 public:
  SoundMaker(std::string_view name, int sample_rate);
  ~SoundMaker();
  SoundMaker(const SoundMaker&) = delete;
  SoundMaker& operator=(const SoundMaker&) = delete;

  bool done() const { return done_; }
  // One piece of the work: notes worth a quarter of a second of sound, or up to kStepSamples
  // samples of a doubling of the rate, of the fades, of the search for the peak or of the
  // conversion to 16 bits.
  void step();
  // The sound; finishes it first if steps are left.
  SoundBuffer take();

 private:
  static constexpr double kStepSeconds = 0.25;
  static constexpr std::size_t kStepSamples = 131072;
  struct Work;
  std::unique_ptr<Work> work_;
  bool done_ = false;
};

// Length in seconds of each sound, known without synthesizing it (the headless driver needs
// to know when a one-shot ends); 0 for an unknown name.
double sound_duration(std::string_view name);

}  // namespace vantrel::scenes
