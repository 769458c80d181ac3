#pragma once

// The master volume, applied to every sound source, music and effects alike.

namespace vantrel::platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void set_master_volume(float volume) = 0;  // 0 silent .. 1 full
  virtual float master_volume() const = 0;
};

}  // namespace vantrel::platform
