#pragma once

// Mixes the playing clips into the device's buffer: each voice plays one mono clip, once or on a
// loop, and the sum, scaled by the master volume and clipped, goes to every output channel. The
// audio thread calls mix(); everything else runs on the frame thread while that thread is locked
// out (or not running).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantrel::desktop {

// A clip in the device's sample rate, mono, without spare capacity.
using MonoClip = std::vector<std::int16_t>;

class SoundMixer {
 public:
  explicit SoundMixer(std::size_t voices) : voices_(voices) {}

  // Starts the clip for the source on a free voice (else on that of a released one-shot), ending
  // what the source played before; false when every voice is taken by a source.
  bool play(const void* source, const MonoClip& clip, bool loop);
  void stop(const void* source);
  // The source is gone: its loop ends, its one-shot plays on without an owner.
  void release(const void* source);
  void set_volume(float volume);  // 0 to 1
  bool muted() const { return gain_ == 0; }
  // Ends every one-shot (a muted game drops them rather than hold them back).
  void end_one_shots();

  bool playing(const void* source) const { return find(source) != nullptr; }
  bool looping(const void* source) const;
  std::size_t sounding() const;  // voices that play
  bool loop_sounding() const;
  // Samples still to play of the longest one-shot.
  std::size_t longest_one_shot_left() const;

  // Fills `frames` frames of `channels` interleaved samples.
  void mix(std::int16_t* out, std::size_t frames, int channels);

 private:
  struct Voice {
    const MonoClip* clip = nullptr;  // none: the voice is free
    std::size_t position = 0;
    bool loop = false;
    const void* owner = nullptr;
  };
  const Voice* find(const void* source) const;
  Voice* find(const void* source) { return const_cast<Voice*>(std::as_const(*this).find(source)); }

  std::vector<Voice> voices_;
  std::vector<std::int32_t> sum_;
  std::int32_t gain_ = 256;  // the master volume in 1/256
};

}  // namespace vantrel::desktop
