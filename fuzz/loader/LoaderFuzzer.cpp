// Every decoder behind loadPicture, at a cell's size and at full size, with what it promises of
// any file: a picture or a reason, a picture no smaller than where it is drawn, and the same
// natural size however far it is reduced.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "loader/LoaderInput.h"

#include "platform/ImageLoader.h"
#include "platform/JpegDecoder.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Smaller than the seeds' pictures, so the reduced decodes (a JPEG's DCT scale, a HEIF's
// thumbnail) run.
constexpr QSize kCell(48, 32);

void checkLoaded(const LoadResult& result, DrawArea area) {
  if (!result.ok()) {
    fuzzCheck(!result.error.isEmpty(), "a file that does not load gives the reason");
    return;
  }
  const Picture& picture = result.picture;
  fuzzCheck(result.error.isEmpty(), "a picture comes without an error");
  fuzzCheck(!picture.natural.isEmpty(), "a picture has a natural size");
  fuzzCheck(picture.pixels.format() == QImage::Format_RGB32 || picture.pixels.format() == QImage::Format_ARGB32_Premultiplied,
            "a picture leaves the loader as 32-bit pixels");
  const QSize needed = jpeg_decoder::neededSize(picture.natural, area);
  fuzzCheck(picture.pixels.width() >= needed.width() && picture.pixels.height() >= needed.height(),
            "reduced pixels still cover the rectangle the picture is drawn at");
  if (!area.isValid()) fuzzCheck(picture.pixels.size() == picture.natural, "a full-size decode is the natural size");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("input.") + loader_input::suffixOf(data[0]));
  writeInput(path, data + 1, size - 1);
  const DrawArea cell(kCell, loader_input::coversOf(data[0]));
  const LoadResult reduced = loadPicture(path, cell);
  checkLoaded(reduced, cell);
  const LoadResult full = loadPicture(path);
  checkLoaded(full, {});
  if (reduced.ok() && full.ok())
    fuzzCheck(reduced.picture.natural == full.picture.natural, "the natural size does not depend on the reduction");
  QFile::remove(path);
  return 0;
}
