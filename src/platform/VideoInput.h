#pragma once

#include "platform/DescriptorReader.h"

#include <chrono>
#include <cstdint>

struct AVIOContext;
class InputFile;

// libavformat reads a video through the descriptor the loader checked (see InputFile), never by
// opening the name again, and only until the video's deadline: after it every read fails, so no
// demuxer can keep a worker past it however the file is made.
class VideoInput {
 public:
  VideoInput(const InputFile& file, std::chrono::steady_clock::time_point deadline);
  ~VideoInput();
  VideoInput(const VideoInput&) = delete;
  VideoInput& operator=(const VideoInput&) = delete;

  // The context to hand libavformat; null when it could not be allocated.
  AVIOContext* context() const { return context_; }
  bool pastDeadline() const { return std::chrono::steady_clock::now() >= deadline_; }

 private:
  DescriptorReader reader_;
  std::chrono::steady_clock::time_point deadline_;
  AVIOContext* context_ = nullptr;

  static int read(void* opaque, unsigned char* into, int size);
  static std::int64_t seek(void* opaque, std::int64_t offset, int whence);
};
