#pragma once

#include <cstddef>
#include <cstdint>

// Reads a picture file through pread() on the descriptor the loader checked (see InputFile):
// never a mapping, never the name again, and wherever others left the descriptor's offset.
struct DescriptorReader {
  int descriptor;
  std::int64_t size;  // when it was opened
  std::int64_t position = 0;
  int readError = 0;  // errno of a failed read, 0 when none failed

  // Up to count bytes from position on, advancing it; fewer only where the file ends, or when a
  // read fails (readError then says why).
  std::size_t read(void* into, std::size_t count);
};
