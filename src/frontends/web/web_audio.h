#pragma once

// The game's sound sources on Web Audio. The sounds are synthesized in the module, once, after the
// first frame has been drawn, at the output's own sample rate, and handed to the page as buffers;
// until then a looping clip that was started waits for its buffer and a one-shot is dropped.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/front_end.h"
#include "platform/debug_log.h"
#include "scenes/sounds/sound_synth.h"

namespace vantrel::web {

class WebAudioOut final : public engine::AudioOut {
 public:
  explicit WebAudioOut(platform::DebugLog& log) : log_(log) {}

  // Takes the next step of making the sounds (a sound is made in steps of a few milliseconds)
  // and hands each finished one to the page; returns the milliseconds it took. A step a frame
  // keeps every frame short on a slow phone.
  double synthesize_next();
  bool sounds_ready() const { return ready_; }

  void play(const void* source, const std::string& object_name, const std::string& clip, bool loop) override;
  void stop(const void* source, const std::string& object_name) override;
  void release(const void* source) override;
  void set_master_volume(float volume) override;

 private:
  static int id_of(const void* source) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(source)); }

  platform::DebugLog& log_;
  bool ready_ = false;
  std::size_t next_ = 0;  // the next of scenes::sound_names() to make
  std::unique_ptr<scenes::SoundMaker> maker_;  // the one being made
  std::map<int, std::string> waiting_loops_;  // source id -> clip
  std::set<std::string> clips_;
};

}  // namespace vantrel::web
