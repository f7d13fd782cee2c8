#include "support/LargestAllocation.h"

#include <atomic>

// Declared weak so that a build without the sanitizer still links, and finds it absent.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*)) __attribute__((weak));

namespace {

std::atomic<std::size_t> largest{0};

void noteAllocation(const volatile void*, std::size_t size) {
  std::size_t seen = largest.load(std::memory_order_relaxed);
  while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}

void noteFree(const volatile void*) {}

// The sanitizer keeps only a few hooks and none can be taken back: one for the whole process.
bool hooked() {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree) != 0;
  return installed;
}

}  // namespace

LargestAllocation::LargestAllocation() {
  hooked();
  largest.store(0);
}

std::optional<std::size_t> LargestAllocation::bytes() const {
  if (!hooked()) return std::nullopt;
  return largest.load();
}
