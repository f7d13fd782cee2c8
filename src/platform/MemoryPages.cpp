#include "platform/MemoryPages.h"

#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

void givePagesBack(void* data, std::size_t bytes) {
#ifdef __linux__
  static const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto begin = (std::uintptr_t(data) + pageSize - 1) / pageSize * pageSize;
  const auto end = (std::uintptr_t(data) + bytes) / pageSize * pageSize;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
  // Elsewhere the pages stay: only memory is saved by giving them back, never correctness.
  (void)data;
  (void)bytes;
#endif
}

void handBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
