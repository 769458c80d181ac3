#include "frontends/desktop/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "scenes/sounds/sound_synth.h"

namespace vantrel::desktop {
namespace {

constexpr std::size_t kVoices = 16;
// 1024 frames at 48 kHz: the device's thread wakes every 21 ms while it runs. Closing it waits
// for that thread, so it closes on a thread of its own, and at the end of the process not at all.
constexpr Uint16 kDeviceFrames = 1024;

double seconds_now() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

// The clip at the device's rate, mono, with no spare capacity; empty when it cannot be converted.
MonoClip clip_for(std::string_view name, int freq) {
  const bool native = freq == 44100 || freq == 48000;
  scenes::SoundBuffer sound = scenes::synthesize_sound(name, native ? freq : 48000);
  MonoClip clip = std::move(sound.samples);
  if (!native) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sound.sample_rate, AUDIO_S16SYS, 1, freq) < 0) return {};
    const std::size_t bytes = clip.size() * sizeof(std::int16_t);
    std::vector<Uint8> work(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), clip.data(), bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    clip.assign(reinterpret_cast<const std::int16_t*>(work.data()),
                reinterpret_cast<const std::int16_t*>(work.data()) + cvt.len_cvt / 2);
  }
  clip.shrink_to_fit();
  return clip;
}

}  // namespace

SdlAudio::SdlAudio(platform::DebugLog& log, double linger) : log_(log), linger_(linger), mixer_(kVoices) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.log(std::string("no sound: the audio system does not start: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec desired{};
  desired.freq = 48000;
  desired.format = AUDIO_S16SYS;
  desired.channels = 2;
  desired.samples = kDeviceFrames;
  desired.callback = &SdlAudio::callback;
  desired.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    log_.log(std::string("no sound: no audio device opens: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  available_ = true;
  SDL_PauseAudioDevice(device_, 0);
  // Synthesis takes a few tens of milliseconds (the music is long): not on the way to the first frame.
  synthesis_ = std::async(std::launch::async, [freq = spec_.freq] {
    Clips clips;
    for (std::string_view name : scenes::sound_names()) clips.emplace(std::string(name), clip_for(name, freq));
    return clips;
  });
}

SdlAudio::~SdlAudio() {
  if (synthesis_.valid()) synthesis_.wait();
  if (!available_) return;
  if (closing_.joinable()) closing_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (!left_to_exit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::leave_to_exit() {
  if (device_ == 0) return;
  SDL_PauseAudioDevice(device_, 1);  // returns once no callback runs: none will reach this object again
  device_ = 0;
  left_to_exit_ = true;
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::size_t frame_bytes = sizeof(std::int16_t) * audio.spec_.channels;
  audio.mixer_.mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / frame_bytes,
                   audio.spec_.channels);
}

template <typename Change>
auto SdlAudio::locked(Change change) const {
  struct Lock {
    SDL_AudioDeviceID device;
    explicit Lock(SDL_AudioDeviceID d) : device(d) {
      if (device) SDL_LockAudioDevice(device);
    }
    ~Lock() {
      if (device) SDL_UnlockAudioDevice(device);
    }
  } lock(device_);
  return change();
}

bool SdlAudio::start_device() {
  if (device_ != 0) return true;
  if (closing_.joinable()) closing_.join();
  // Reopened with the format the first opening obtained: SDL converts if the device differs now,
  // so the clips, mixed at that rate, stay valid.
  SDL_AudioSpec wanted = spec_;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    log_.error(std::string("the audio device does not open again: ") + SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::close_device_in_background() {
  if (closing_.joinable()) closing_.join();
  closing_ = std::thread([device = device_] { SDL_CloseAudioDevice(device); });
  device_ = 0;
}

void SdlAudio::poll(bool wait) {
  if (synthesis_.valid() && (wait || synthesis_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    clips_ = synthesis_.get();
    for (const auto& [name, clip] : clips_) {
      if (clip.empty()) log_.error("sound \"" + name + "\" cannot be converted to the audio device's format");
    }
    std::map<const void*, Wanted> wanted;
    wanted.swap(wanted_);
    for (const auto& [source, w] : wanted) play(source, {}, w.clip, w.loop);
  }
  if (device_ == 0 || synthesis_.valid()) return;
  if (audible()) {
    silent_since_ = -1;
    return;
  }
  if (silent_since_ < 0) silent_since_ = seconds_now();
  if (seconds_now() - silent_since_ >= linger_) {
    silent_since_ = -1;
    close_device_in_background();
  }
}

double SdlAudio::idle_time() const {
  if (device_ == 0 || synthesis_.valid()) return synthesis_.valid() ? 0.05 : std::numeric_limits<double>::infinity();
  if (silent_since_ >= 0) return std::max(0.0, silent_since_ + linger_ - seconds_now());
  if (!audible()) return 0;  // the next poll starts counting the silence
  const auto [loop, left] = locked([this] {
    return std::pair{mixer_.loop_sounding(), mixer_.longest_one_shot_left()};
  });
  if (loop) return std::numeric_limits<double>::infinity();
  return static_cast<double>(left) / spec_.freq;  // then a frame sees the silence and starts counting
}

void SdlAudio::play(const void* source, const std::string&, const std::string& clip, bool loop) {
  if (!available_) return;
  if (synthesis_.valid()) {
    wanted_[source] = {clip, loop};
    return;
  }
  const auto it = clips_.find(clip);
  if (it == clips_.end() || it->second.empty()) {
    log_.error("no sound named \"" + clip + "\" to play");
    return;
  }
  // Muted, a one-shot is not heard at all; a loop waits, silent, for the volume to come back.
  if (muted_) {
    if (loop) mixer_.play(source, it->second, loop);
    return;
  }
  if (!start_device()) return;
  silent_since_ = -1;
  if (!locked([&] { return mixer_.play(source, it->second, loop); })) {
    log_.error("sound \"" + clip + "\" cannot play: all " + std::to_string(kVoices) + " voices are busy");
  }
}

bool SdlAudio::audible() const { return !muted_ && sounding() > 0; }

void SdlAudio::stop(const void* source, const std::string&) {
  wanted_.erase(source);
  locked([&] { mixer_.stop(source); });
}

void SdlAudio::release(const void* source) {
  wanted_.erase(source);
  locked([&] { mixer_.release(source); });
}

void SdlAudio::set_master_volume(float volume) {
  locked([&] {
    mixer_.set_volume(volume);
    if (mixer_.muted()) mixer_.end_one_shots();
  });
  muted_ = mixer_.muted();
  if (available_ && !muted_ && !synthesis_.valid() && sounding() > 0 && start_device()) silent_since_ = -1;
}

bool SdlAudio::playing(const void* source) const {
  return locked([&] { return mixer_.playing(source); });
}

bool SdlAudio::looping(const void* source) const {
  return locked([&] { return mixer_.looping(source); });
}

std::size_t SdlAudio::sounding() const {
  return locked([&] { return mixer_.sounding(); });
}

const MonoClip* SdlAudio::clip(const std::string& name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace vantrel::desktop
