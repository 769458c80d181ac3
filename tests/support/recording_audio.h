#pragma once

// An audio output for tests: records every start and stop of a sound source by object name, every
// change of the master volume, and every call in order as text ("play NAME CLIP [loop]",
// "stop NAME", "release", "volume V").

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/front_end.h"
#include "platform/debug_log.h"

namespace vantrel::testing {

struct SoundEvent {
  std::string object;
  bool play = true;  // false: stop
  bool operator==(const SoundEvent&) const = default;
};

class RecordingAudio final : public engine::AudioOut {
 public:
  std::vector<SoundEvent> events;
  std::vector<float> volumes;
  std::vector<std::string> transcript;

  void play(const void*, const std::string& object, const std::string& clip, bool loop) override {
    events.push_back({object, true});
    transcript.push_back("play " + object + " " + clip + (loop ? " loop" : ""));
  }
  void stop(const void*, const std::string& object) override {
    events.push_back({object, false});
    transcript.push_back("stop " + object);
  }
  void release(const void*) override { transcript.push_back("release"); }
  void set_master_volume(float volume) override {
    volumes.push_back(volume);
    transcript.push_back("volume " + platform::format_number(volume));
  }

  int plays(std::string_view object) const { return count({std::string(object), true}); }
  int stops(std::string_view object) const { return count({std::string(object), false}); }

 private:
  int count(const SoundEvent& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

}  // namespace vantrel::testing
