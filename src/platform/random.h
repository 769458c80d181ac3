#pragma once

// Random numbers from a seedable source.

namespace vantrel::platform {

class Random {
 public:
  virtual ~Random() = default;
  // An integer drawn uniformly from min to max, both inclusive; requires min <= max.
  virtual int uniform_int(int min, int max) = 0;
};

}  // namespace vantrel::platform
