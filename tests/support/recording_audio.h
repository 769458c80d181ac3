#pragma once

// An audio output for tests: records every start and stop of a sound source by object name, and
// every change of the master volume.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/front_end.h"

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

  void play(const void*, const std::string& object, const std::string&, bool) override { events.push_back({object, true}); }
  void stop(const void*, const std::string& object) override { events.push_back({object, false}); }
  void release(const void*) override {}
  void set_master_volume(float volume) override { volumes.push_back(volume); }

  int plays(std::string_view object) const { return count({std::string(object), true}); }
  int stops(std::string_view object) const { return count({std::string(object), false}); }

 private:
  int count(const SoundEvent& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
};

}  // namespace vantrel::testing
