#pragma once

// Sound through an SDL audio device: every clip synthesized by the game's own code (in the
// background, so the window shows at once) in the device's rate, mixed by our own mixer, the music
// on a loop, and the master volume over everything. The device runs only while something sounds:
// once all is silent (or muted) for a moment it closes (on a thread of its own, since closing waits for the
// device's thread), so a silent game has no audio thread waking it. Without an audio device the
// game runs silent and says why once.

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/front_end.h"
#include "frontends/desktop/sound_mixer.h"
#include "platform/debug_log.h"

namespace vantrel::desktop {

class SdlAudio final : public engine::AudioOut {
 public:
  // `linger`: seconds of silence after which the device closes.
  explicit SdlAudio(platform::DebugLog& log, double linger = 0.5);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Whether the game has sound at all (a device opened at start).
  bool device_open() const { return available_; }
  // Whether the device runs now.
  bool device_running() const { return device_ != 0; }
  // Takes the clips once they are synthesized and starts what was asked for meanwhile; closes the
  // device once it has been silent long enough. Call once a frame; waits for the clips when `wait`.
  void poll(bool wait = false);
  // Silences the device and leaves it to the end of the process (closing it waits for the device's
  // thread): for a process that ends right after.
  void leave_to_exit();
  // Seconds until poll() has something to do: the end of the sounds that play and the silence
  // after them; infinity while a loop plays or the device is closed.
  double idle_time() const;

  void play(const void* source, const std::string& object_name, const std::string& clip, bool loop) override;
  void stop(const void* source, const std::string& object_name) override;
  void release(const void* source) override;
  void set_master_volume(float volume) override;

  // For tests: whether the source's clip is sounding, whether it loops, how many voices sound,
  // the device's sample rate and a clip as converted for it.
  bool playing(const void* source) const;
  bool looping(const void* source) const;
  std::size_t sounding() const;
  int sample_rate() const { return spec_.freq; }
  const MonoClip* clip(const std::string& name) const;

 private:
  using Clips = std::map<std::string, MonoClip, std::less<>>;
  struct Wanted {  // a play asked for before the clips were ready
    std::string clip;
    bool loop;
  };
  // With the device's thread locked out while `change` runs, when the device runs.
  template <typename Change>
  auto locked(Change change) const;
  bool audible() const;  // something sounds and the volume is up
  bool start_device();
  void close_device_in_background();
  static void callback(void* self, Uint8* stream, int bytes);

  platform::DebugLog& log_;
  const double linger_;
  bool available_ = false;
  SDL_AudioSpec spec_{};
  SDL_AudioDeviceID device_ = 0;
  std::thread closing_;  // closes the last device
  bool muted_ = false;
  bool left_to_exit_ = false;
  double silent_since_ = -1;  // seconds (SDL's clock) since all went silent, while the device runs
  std::future<Clips> synthesis_;
  Clips clips_;
  std::map<const void*, Wanted> wanted_;
  SoundMixer mixer_;
};

}  // namespace vantrel::desktop
