#pragma once

#include "platform/VideoInfo.h"
#include "platform/VideoInput.h"

#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
class InputFile;

// A video file's picture track: its container opened through libavformat (the best video stream
// it has), then its frames decoded through libavcodec from a time on, within the file's deadline
// and a budget of decoded frames.
class VideoStream {
 public:
  VideoStream(const InputFile& file, std::chrono::steady_clock::time_point deadline);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  // Why the file cannot be read as a video; empty when its picture track is open.
  const QString& error() const { return error_; }
  const VideoInfo& info() const { return info_; }

  // Opens the decoder; where it decodes at a reduced size (lowres) no smaller than neededUpright
  // (frames as shown), at that size. False, with error(), when it cannot be opened.
  bool startDecoding(QSize neededUpright);
  // Goes to the key frame at or before the time (0: the track's start); next() decodes forward
  // from there.
  void seekTo(double seconds);
  // The next frame at or after the time sought, valid until the next call. Null once the track
  // ends, the deadline passes or the budget of frames is spent; when that happens before the time
  // sought is reached (a length claimed far beyond the data), the last frame decoded is given
  // first.
  const AVFrame* next();
  // The frame's time, in seconds from the track's start.
  double secondsOf(const AVFrame& frame) const;
  // Why next() gave no frame at all.
  QString whyNoFrame() const;

 private:
  VideoInput input_;
  AVFormatContext* format_ = nullptr;
  AVStream* stream_ = nullptr;
  const AVCodec* codec_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVFrame* skipped_ = nullptr;  // the last frame decoded before the time sought
  std::int64_t target_ = 0;     // the time sought, in the stream's time base
  int decoded_ = 0;
  int packetsRead_ = 0;
  int lastError_ = 0;  // libav's last error code while decoding, 0 when none
  bool awaitingKey_ = false;  // after a seek, until the first key frame
  bool draining_ = false;
  bool ended_ = false;
  QString error_;
  VideoInfo info_;

  void open();
  VideoInfo readInfo() const;
  QString reasonOf(int error) const;
  const AVFrame* finish();
};
