#pragma once

// Random numbers from a seeded generator: the same seed replays the same games.

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace vantrel::engine {

class SeededRandom final : public platform::Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
  // Uniform without modulo bias, and the same sequence on every standard library (the
  // distributions of the standard library differ between implementations).
  int uniform_int(int min, int max) override {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
      draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace vantrel::engine
