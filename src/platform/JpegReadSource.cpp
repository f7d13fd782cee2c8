/*
 * Feeds libjpeg from a file descriptor: useReadSource installs the callbacks, and fillInputBuffer
 * reads the next 64 KiB at the offset it has counted so far. At end of file or after a failed
 * read, it warns once and then keeps supplying an end-of-image marker. skipInputData steps over
 * bytes, refilling as often as the skip needs.
 */
#include "platform/JpegReadSource.h"

#include <cerrno>
#include <memory>

#include <unistd.h>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

JOCTET* threadBuffer() {
  // Allocated on a thread's first fill and kept until that thread ends, so later decodes on the
  // same thread reuse it.
  thread_local const std::unique_ptr<JOCTET[]> buffer(new JOCTET[kBufferBytes]);
  return buffer.get();
}

JpegReadSource* sourceOf(j_decompress_ptr info) { return reinterpret_cast<JpegReadSource*>(info->src); }

void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr info) {
  JpegReadSource* source = sourceOf(info);
  static const JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};
  ssize_t count = -1;
  if (!source->endedEarly) {
    JOCTET* buffer = threadBuffer();
    // pread at consumed ignores the descriptor's own offset, and a call interrupted by a signal is
    // retried.
    do count = ::pread(source->descriptor, buffer, kBufferBytes, source->consumed);
    while (count < 0 && errno == EINTR);
    if (count > 0) {
      source->consumed += count;
      source->pub.next_input_byte = buffer;
      source->pub.bytes_in_buffer = std::size_t(count);
      return TRUE;
    }
    // A count of 0 is the end of the file and leaves readError at 0; only a failed read records
    // errno.
    if (count < 0) source->readError = errno;
  }
  // Past the end (or a failed read): what libjpeg's own sources do, a warning and a fake marker.
  if (!source->endedEarly) WARNMS(info, JWRN_JPEG_EOF);
  source->endedEarly = true;
  source->pub.next_input_byte = kEndOfImage;
  source->pub.bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void skipInputData(j_decompress_ptr info, long count) {
  JpegReadSource* source = sourceOf(info);
  if (count <= 0) return;
  // Example: skipping 100 with 30 bytes buffered subtracts 30, refills, then advances 70 into the
  // new buffer.
  while (std::size_t(count) > source->pub.bytes_in_buffer) {
    count -= long(source->pub.bytes_in_buffer);
    fillInputBuffer(info);
  }
  source->pub.next_input_byte += count;
  source->pub.bytes_in_buffer -= std::size_t(count);
}

void termSource(j_decompress_ptr) {}

}  // namespace

void useReadSource(j_decompress_ptr info, JpegReadSource* source, int descriptor) {
  source->pub.init_source = initSource;
  source->pub.fill_input_buffer = fillInputBuffer;
  source->pub.skip_input_data = skipInputData;
  source->pub.resync_to_restart = jpeg_resync_to_restart;
  source->pub.term_source = termSource;
  // With nothing buffered, libjpeg calls fillInputBuffer as soon as it needs its first byte.
  source->pub.next_input_byte = nullptr;
  source->pub.bytes_in_buffer = 0;
  source->descriptor = descriptor;
  info->src = &source->pub;
}
