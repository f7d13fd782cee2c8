/*
 * Fills a buffer from the descriptor at its own position with pread(), looping until the count is
 * met, the file ends or a read fails.
 */
#include "platform/DescriptorReader.h"

#include <cerrno>

#include <unistd.h>

std::size_t DescriptorReader::read(void* into, std::size_t count) {
  auto* bytes = static_cast<char*>(into);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptor, bytes + done, count - done, position);
    // A signal interrupted it: read again.
    if (got < 0 && errno == EINTR) continue;
    // 0 is the end of the file: stop without an error.
    if (got <= 0) {
      if (got < 0) readError = errno;
      break;
    }
    done += std::size_t(got);
    position += got;
  }
  return done;
}
