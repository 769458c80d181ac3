#include "frontends/desktop/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "scenes/sounds/sound_synth.h"

namespace vantrel::desktop {
namespace {

constexpr int kChannels = 16;

// The clip in the device's format, or empty when it cannot be converted.
std::vector<Uint8> convert(const scenes::SoundBuffer& sound, int freq, Uint16 format, int channels) {
  std::vector<Uint8> data(sound.samples.size() * sizeof(std::int16_t));
  std::memcpy(data.data(), sound.samples.data(), data.size());
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sound.sample_rate, format, static_cast<Uint8>(channels), freq);
  if (built < 0) return {};
  if (built == 0) return data;  // already in the device's format
  cvt.len = static_cast<int>(data.size());
  data.resize(data.size() * static_cast<std::size_t>(cvt.len_mult));
  cvt.buf = data.data();
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  data.resize(static_cast<std::size_t>(cvt.len_cvt));
  return data;
}

}  // namespace

SdlAudio::SdlAudio(platform::DebugLog& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.log(std::string("no sound: the audio system does not start: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    log_.log(std::string("no sound: no audio device opens: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Mix_AllocateChannels(kChannels);
  owners_.assign(kChannels, nullptr);
  loops_.assign(kChannels, false);
  // Synthesis takes a few tens of milliseconds (the music is long): not on the way to the first frame.
  synthesis_ = std::async(std::launch::async, [freq, format, channels] {
    const int rate = freq == 44100 || freq == 48000 ? freq : 48000;
    Clips clips;
    for (std::string_view name : scenes::sound_names()) {
      auto clip = std::make_unique<Clip>();
      clip->data = convert(scenes::synthesize_sound(name, rate), freq, format, channels);
      clips.emplace(std::string(name), std::move(clip));
    }
    return clips;
  });
}

SdlAudio::~SdlAudio() {
  if (synthesis_.valid()) synthesis_.wait();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) {
    if (clip->chunk) Mix_FreeChunk(clip->chunk);  // the data stays ours: the chunk does not own it
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::poll(bool wait) {
  if (!synthesis_.valid()) return;
  if (!wait && synthesis_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  clips_ = synthesis_.get();
  for (auto& [name, clip] : clips_) {
    if (clip->data.empty()) {
      log_.error("sound \"" + name + "\" cannot be converted to the audio device's format");
      continue;
    }
    clip->chunk = Mix_QuickLoad_RAW(clip->data.data(), static_cast<Uint32>(clip->data.size()));
  }
  std::map<const void*, Wanted> wanted;
  wanted.swap(wanted_);
  for (const auto& [source, w] : wanted) play(source, {}, w.clip, w.loop);
}

int SdlAudio::channel_of(const void* source) const {
  for (int ch = 0; ch < static_cast<int>(owners_.size()); ++ch) {
    if (owners_[static_cast<std::size_t>(ch)] == source && Mix_Playing(ch)) return ch;
  }
  return -1;
}

void SdlAudio::play(const void* source, const std::string&, const std::string& clip, bool loop) {
  if (!open_) return;
  if (synthesis_.valid()) {
    wanted_[source] = {clip, loop};
    return;
  }
  const auto it = clips_.find(clip);
  if (it == clips_.end() || !it->second->chunk) {
    log_.error("no sound named \"" + clip + "\" to play");
    return;
  }
  // A source plays one clip at a time: playing again starts over.
  if (const int ch = channel_of(source); ch >= 0) Mix_HaltChannel(ch);
  const int ch = Mix_PlayChannel(-1, it->second->chunk, loop ? -1 : 0);
  if (ch < 0) {
    log_.error("sound \"" + clip + "\" cannot play: " + Mix_GetError());
    return;
  }
  owners_[static_cast<std::size_t>(ch)] = source;
  loops_[static_cast<std::size_t>(ch)] = loop;
}

void SdlAudio::stop(const void* source, const std::string&) {
  wanted_.erase(source);
  if (const int ch = channel_of(source); ch >= 0) {
    Mix_HaltChannel(ch);
    owners_[static_cast<std::size_t>(ch)] = nullptr;
  }
}

void SdlAudio::release(const void* source) {
  wanted_.erase(source);
  const int ch = channel_of(source);
  if (ch < 0) return;
  // A loop has nobody left to stop it; a one-shot plays to its end.
  if (loops_[static_cast<std::size_t>(ch)]) Mix_HaltChannel(ch);
  owners_[static_cast<std::size_t>(ch)] = nullptr;
}

void SdlAudio::set_master_volume(float volume) {
  if (!open_) return;
  Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudio::playing(const void* source) const { return channel_of(source) >= 0; }

bool SdlAudio::looping(const void* source) const {
  const int ch = channel_of(source);
  return ch >= 0 && loops_[static_cast<std::size_t>(ch)];
}

}  // namespace vantrel::desktop
