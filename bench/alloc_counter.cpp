#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace vantrel::bench {
namespace {

std::atomic<std::uint64_t> g_count{0};
std::atomic<std::uint64_t> g_bytes{0};

void* counted(std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(size, std::memory_order_relaxed);
  // malloc(0) may return nullptr; operator new must not.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

Allocations allocations_so_far() {
  return {g_count.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace vantrel::bench

// The replaceable forms without alignment; the aligned forms keep the library's own pair, which
// the code measured does not use.
void* operator new(std::size_t size) { return vantrel::bench::counted(size); }
void* operator new[](std::size_t size) { return vantrel::bench::counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return vantrel::bench::counted(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return vantrel::bench::counted(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
