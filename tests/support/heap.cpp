/*
 * Replaces the global `new` and `delete` with versions that count. The operators at the end lead
 * to `tryAllocate` or `release`, which keep two atomic totals that any thread may change or read.
 */
#include "support/heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace tenon {
namespace {

// Both counters are initialised as constants, so they are ready for allocations made by
// constructors of other globals.
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> liveBytes{0};

void* tryAllocate(std::size_t size) noexcept {
  // `malloc(0)` may return null, which would look like a failure.
  void* block = std::malloc(size == 0 ? 1 : size);
  ++allocations;
  // Counts the usable size, which may exceed the request. `release` measures the same way, so the
  // two cancel out. A failed request adds 0 bytes but still counts as an allocation.
  liveBytes += malloc_usable_size(block);
  return block;
}

void* allocate(std::size_t size) {
  void* block = tryAllocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void release(void* block) noexcept {
  // The size has to be read before `free`. For null it is 0 and nothing changes.
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

std::size_t allocationCount() { return allocations; }
std::size_t liveHeapBytes() { return liveBytes; }

}  // namespace tenon

// A sanitizer brings its own of each of these, so none can be left to fall back on another.
void* operator new(std::size_t size) { return tenon::allocate(size); }
void* operator new[](std::size_t size) { return tenon::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tenon::tryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return tenon::tryAllocate(size); }
void operator delete(void* block) noexcept { tenon::release(block); }
void operator delete[](void* block) noexcept { tenon::release(block); }
void operator delete(void* block, std::size_t) noexcept { tenon::release(block); }
void operator delete[](void* block, std::size_t) noexcept { tenon::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { tenon::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { tenon::release(block); }
