#include "platform/VideoInput.h"

#include "platform/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

constexpr int kBufferBytes = 64 * 1024;

}  // namespace

VideoInput::VideoInput(const InputFile& file, std::chrono::steady_clock::time_point deadline)
    : reader_{file.descriptor(), file.size()}, deadline_(deadline) {
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
  if (!buffer) return;
  context_ = avio_alloc_context(buffer, kBufferBytes, 0, this, &VideoInput::read, nullptr, &VideoInput::seek);
  if (!context_) av_free(buffer);
}

VideoInput::~VideoInput() {
  if (!context_) return;
  // libavformat may have put a buffer of its own in place of the one given.
  av_freep(&context_->buffer);
  avio_context_free(&context_);
}

int VideoInput::read(void* opaque, unsigned char* into, int size) {
  auto& self = *static_cast<VideoInput*>(opaque);
  if (self.pastDeadline()) return AVERROR_EXIT;
  // Never past the size the file had when it was opened: a file growing meanwhile is refused
  // afterwards, as pictures are.
  const auto left = std::max<std::int64_t>(0, self.reader_.size - self.reader_.position);
  const std::size_t got = self.reader_.read(into, std::size_t(std::min<std::int64_t>(size, left)));
  if (got > 0) return int(got);
  return self.reader_.readError ? AVERROR(self.reader_.readError) : AVERROR_EOF;
}

std::int64_t VideoInput::seek(void* opaque, std::int64_t offset, int whence) {
  auto& self = *static_cast<VideoInput*>(opaque);
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) return self.reader_.size;
  const std::int64_t from = whence == SEEK_CUR ? self.reader_.position : whence == SEEK_END ? self.reader_.size : 0;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
  if (offset < -from || offset > INT64_MAX - from) return AVERROR(EINVAL);
  self.reader_.position = from + offset;
  return self.reader_.position;
}
