// The video loader behind loadPicture: libavformat's demuxers and libavcodec's decoders over any
// bytes named as a video, at a cell's size, fitted or covered, with what the loader promises of
// any file, and the container's facts read alone agreeing with the frame shown. The walk that
// tells a watched folder whether a clip is whole yet (AVI, Matroska, ISO boxes) reads them too.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "loader/LoadedPicture.h"

#include "platform/ImageLoader.h"
#include "platform/VideoDecoder.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Smaller than the seeds' frames, so the decoders' reduced sizes run.
constexpr QSize kCell(24, 16);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

// The first byte's lowest bit: the cell covered rather than fitted; its next bits, when not all
// zero, one frame of eight spread over the video instead of its representative one; the rest is
// the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("input.mp4"));
  writeInput(path, data + 1, size - 1);
  (void)whole_file::reachesItsEnd(QByteArrayView(data + 1, qsizetype(size - 1)));
  const DrawArea cell(kCell, data[0] & 1);
  const int spread = (data[0] >> 1) & 15;
  const FrameChoice frame = spread ? FrameChoice{(spread - 1) % 8, 8} : FrameChoice{};
  const LoadResult result = loadPicture(path, cell, std::nullopt, frame);
  checkLoaded(result, cell);
  if (result.ok()) {
    const std::optional<VideoInfo> info = video_decoder::readInfo(path);
    fuzzCheck(!info || info->display == result.picture.natural, "the container's display size is the frame's natural size");
  }
  QFile::remove(path);
  return 0;
}
