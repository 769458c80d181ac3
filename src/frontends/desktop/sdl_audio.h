#pragma once

// Sound with SDL2_mixer: every clip synthesized by the game's own code (in the background, so the
// window shows at once), converted to the device's format, one mixer channel per playing source,
// the music on a loop, and the master volume over every channel. Without an audio device the game
// runs silent and says why once.

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/front_end.h"
#include "platform/debug_log.h"

namespace vantrel::desktop {

class SdlAudio final : public engine::AudioOut {
 public:
  explicit SdlAudio(platform::DebugLog& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool device_open() const { return open_; }
  // Takes the clips once they are synthesized and starts what was asked for meanwhile. Call once
  // a frame; waits for the clips when `wait` is set.
  void poll(bool wait = false);

  void play(const void* source, const std::string& object_name, const std::string& clip, bool loop) override;
  void stop(const void* source, const std::string& object_name) override;
  void release(const void* source) override;
  void set_master_volume(float volume) override;

  // For tests: whether the source's clip is sounding, and whether it loops.
  bool playing(const void* source) const;
  bool looping(const void* source) const;

 private:
  struct Clip {
    std::vector<Uint8> data;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Wanted {  // a play asked for before the clips were ready
    std::string clip;
    bool loop;
  };
  using Clips = std::map<std::string, std::unique_ptr<Clip>>;
  int channel_of(const void* source) const;

  platform::DebugLog& log_;
  bool open_ = false;
  std::future<Clips> synthesis_;
  Clips clips_;
  std::map<const void*, Wanted> wanted_;
  std::vector<const void*> owners_;  // the source that last started each channel
  std::vector<bool> loops_;
};

}  // namespace vantrel::desktop
