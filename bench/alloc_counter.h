#pragma once

// Counts what the program allocates through operator new: this binary replaces the global
// operator new and delete, so every allocation of the code measured goes through the counters.

#include <cstdint>

namespace vantrel::bench {

struct Allocations {
  std::uint64_t count = 0;
  std::uint64_t bytes = 0;
};

// Totals since the program started (all threads).
Allocations allocations_so_far();

// What a stretch of code allocates: construct before it, read after it.
class AllocationMeter {
 public:
  AllocationMeter() : start_(allocations_so_far()) {}
  Allocations taken() const {
    const Allocations now = allocations_so_far();
    return {now.count - start_.count, now.bytes - start_.bytes};
  }

 private:
  Allocations start_;
};

}  // namespace vantrel::bench
