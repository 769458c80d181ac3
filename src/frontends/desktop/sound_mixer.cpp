/*
 * Sums a fixed set of voices into one buffer on request. play() puts a clip in a voice, mix()
 * advances its position, and a voice counts as free while its clip pointer is null. The voice
 * keeps only the clip's address, so a clip must stay alive and in place until its voice ends.
 */
#include "frontends/desktop/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel::desktop {

const SoundMixer::Voice* SoundMixer::find(const void* source) const {
  for (const Voice& v : voices_) {
    // A free voice has a null owner, as a released one-shot has, so without the clip test a null
    // source would match free voices.
    if (v.clip && v.owner == source) return &v;
  }
  return nullptr;
}

bool SoundMixer::play(const void* source, const MonoClip& clip, bool loop) {
  stop(source);  // a source plays one clip at a time: playing again starts over
  // An empty clip must not take a voice: looping it, mix() would reset the position to 0 and read
  // past the end.
  if (clip.empty()) return true;
  Voice* free = nullptr;
  for (Voice& v : voices_) {
    if (!v.clip) {
      free = &v;
      break;
    }
    // Else a one-shot whose object is gone gives way, the one nearest its end first.
    if (!v.owner && !v.loop && (!free || v.clip->size() - v.position < free->clip->size() - free->position)) free = &v;
  }
  if (!free) return false;
  *free = Voice{&clip, 0, loop, source};
  return true;
}

void SoundMixer::stop(const void* source) {
  if (Voice* v = find(source)) *v = Voice{};
}

void SoundMixer::release(const void* source) {
  Voice* v = find(source);
  if (!v) return;
  if (v->loop) {
    *v = Voice{};
  } else {
    // Ownerless, it lets play() take its voice when none is free.
    v->owner = nullptr;
  }
}

void SoundMixer::set_volume(float volume) {
  gain_ = static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256));
}

void SoundMixer::end_one_shots() {
  for (Voice& v : voices_) {
    if (v.clip && !v.loop) v = Voice{};
  }
}

bool SoundMixer::looping(const void* source) const {
  const Voice* v = find(source);
  return v && v->loop;
}

std::size_t SoundMixer::sounding() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

bool SoundMixer::loop_sounding() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip && v.loop; });
}

std::size_t SoundMixer::longest_one_shot_left() const {
  std::size_t left = 0;
  for (const Voice& v : voices_) {
    if (v.clip && !v.loop) left = std::max(left, v.clip->size() - v.position);
  }
  return left;
}

void SoundMixer::mix(std::int16_t* out, std::size_t frames, int channels) {
  sum_.assign(frames, 0);
  for (Voice& v : voices_) {
    if (!v.clip) continue;
    const MonoClip& clip = *v.clip;
    for (std::size_t i = 0; i < frames; ++i) {
      if (v.position >= clip.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      sum_[i] += clip[v.position++];
    }
    if (!v.loop && v.position >= clip.size()) v = Voice{};  // a one-shot ends with its last sample
  }
  for (std::size_t i = 0; i < frames; ++i) {
    // The 32-bit sum is scaled before it is clipped: two voices at 30000 give 60000, which clips
    // to 32767 at gain 256 but passes as 30000 at gain 128.
    const std::int32_t s = std::clamp((sum_[i] * gain_) / 256, std::int32_t{-32768}, std::int32_t{32767});
    for (int c = 0; c < channels; ++c) *out++ = static_cast<std::int16_t>(s);
  }
}

}  // namespace vantrel::desktop
