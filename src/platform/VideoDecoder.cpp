#include "platform/VideoDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/FrameSpread.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/Orientation.h"
#include "platform/VideoFrameImage.h"
#include "platform/VideoStream.h"

#include <algorithm>
#include <chrono>

namespace video_decoder {

namespace {

// Three seconds of a phone's 30 frames a second: longer than the fades videos start with.
constexpr int kCandidateFrames = 90;
constexpr double kStartShare = 0.1;
// Reading only the container's header never takes long.
constexpr std::chrono::seconds kInfoTime(5);

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

std::chrono::steady_clock::time_point deadline() {
  return std::chrono::steady_clock::now() + std::chrono::seconds(decode_limits::kVideoReadSeconds);
}

// The EXIF orientation that turns a frame this far clockwise.
int orientationOf(int clockwiseTurn) { return clockwiseTurn == 90 ? 6 : clockwiseTurn == 180 ? 3 : clockwiseTurn == 270 ? 8 : 1; }

struct ChosenFrame {
  QImage image;
  double seconds = 0;
};

// From where the stream is, the first frame that is not nearly uniform, else the liveliest of
// the candidates; in the frames' stored orientation, at the size given. Null when none decodes.
ChosenFrame liveliestFrame(VideoStream& stream, VideoFrameImage& converter, QSize stored) {
  ChosenFrame best;
  int bestSpread = -1;
  for (int candidate = 0; candidate < kCandidateFrames; ++candidate) {
    const auto* frame = stream.next();
    if (!frame) break;
    const QImage image = converter.convert(*frame, stored);
    if (image.isNull()) continue;
    const int spread = lumaSpread(image);
    if (spread > bestSpread) {
      best = {image, stream.secondsOf(*frame)};
      bestSpread = spread;
    }
    if (!nearlyUniform(image)) break;
  }
  return best;
}

// The frame shown at the time: the first whose time is at or after it.
ChosenFrame frameAt(VideoStream& stream, VideoFrameImage& converter, QSize stored) {
  const auto* frame = stream.next();
  if (!frame) return {};
  return {converter.convert(*frame, stored), stream.secondsOf(*frame)};
}

}  // namespace

double spreadSeconds(double length, FrameChoice frame) {
  const int count = std::max(frame.count, 1);
  if (length <= 0) return frame.index;
  const double edge = std::min(1.0, length / 10);
  return edge + (length - 2 * edge) * (frame.index + 0.5) / count;
}

LoadResult decode(const InputFile& file, DrawArea area, FrameChoice choice) {
  VideoStream stream(file, deadline());
  if (!stream.error().isEmpty()) return failure(stream.error());
  const VideoInfo& info = stream.info();
  const QSize natural = info.display;
  const QSize needed = area.isValid() ? jpeg_decoder::neededSize(natural, area) : natural;
  if (!stream.startDecoding(needed)) return failure(stream.error());
  const double start = choice.spread() ? spreadSeconds(info.seconds, choice) : info.seconds * kStartShare;
  const auto choose = [&](VideoStream& from, VideoFrameImage& converter, QSize stored) {
    return choice.spread() ? frameAt(from, converter, stored) : liveliestFrame(from, converter, stored);
  };
  stream.seekTo(start);

  const int orientation = orientationOf(info.clockwiseTurn);
  const QSize stored = orientation::swapsAxes(orientation) ? needed.transposed() : needed;
  VideoFrameImage converter;
  ChosenFrame frame = choose(stream, converter, stored);
  // A container that cannot find its way back to a key frame from the time (or claims a length
  // far beyond its data) is read from its start.
  if (frame.image.isNull() && start > 0) {
    stream.seekTo(0);
    frame = choose(stream, converter, stored);
  }
  if (frame.image.isNull()) return failure(stream.whyNoFrame());
  const VideoFrameFacts facts{info.seconds, frame.seconds, info.codec};
  return {{orientation::upright(frame.image, orientation), natural, info.created, facts}, {}, {}};
}

std::optional<VideoInfo> readInfo(const QString& path) {
  const InputFile file(path);
  if (!file.error().isEmpty()) return std::nullopt;
  const VideoStream stream(file, std::chrono::steady_clock::now() + kInfoTime);
  if (!stream.error().isEmpty()) return std::nullopt;
  return stream.info();
}

}  // namespace video_decoder
