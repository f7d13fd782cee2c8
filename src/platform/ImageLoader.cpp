#include "platform/ImageLoader.h"

#include "platform/DecodeLimits.h"
#include "platform/JpegDecoder.h"
#include "platform/Orientation.h"
#include "platform/PngChunkCheck.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>

namespace {

LoadResult failure(const QString& reason) { return {{}, reason}; }

// What every picture leaves the loader as: 32-bit pixels (premultiplied when it has alpha, which
// a picture box then shows over its background) in sRGB, so an Adobe RGB or Display P3 photo
// shows the colours other viewers show. Done on the reduced pixels, where it is cheap.
Picture finished(Picture picture) {
  QImage& image = picture.pixels;
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const QColorSpace colours = image.colorSpace();
  if (colours.isValid() && colours != QColorSpace(QColorSpace::SRgb)) image.convertToColorSpace(QColorSpace::SRgb);
  return picture;
}

QByteArray fileBytes(QFile& file) {
  // Mapping spares a copy of the whole file; a file system that cannot map is read instead.
  if (uchar* mapped = file.map(0, file.size()))
    return QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
  return file.readAll();
}

// Every other format Qt reads here, decoded at full size (these formats have no cheaper reduced
// decode), first frame or page only.
LoadResult readWithQt(QImageReader& reader, const QString& path) {
  const QSize declared = reader.size();
  if (decode_limits::exceedsBudget(declared)) return failure(decode_limits::tooLargeReason(declared));
  reader.setAutoTransform(true);
  // Qt 6.4 leaves the EXIF orientation of WebP files unapplied; the chunk is cheap to find.
  const int webpTurn = reader.format() == "webp" && reader.transformation() == QImageIOHandler::TransformationNone
                           ? orientation::fromWebpFile(path)
                           : 0;
  const QImage image = reader.read();
  if (image.isNull()) return failure(reader.errorString());
  const QImage upright = orientation::upright(image, webpTurn);
  return {Picture::fromImage(upright), {}};
}

}  // namespace

LoadResult loadPicture(const QString& path, QSize fitInto) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
  QImageReader reader(&file);
  const QByteArray format = reader.format();
  if (format.isEmpty()) return failure(reader.errorString());

  LoadResult result;
  if (format == "jpeg") {
    result = jpeg_decoder::decode(fileBytes(file), fitInto);
  } else if (const QString problem = format == "png" ? pngChunkProblem(path) : QString(); !problem.isEmpty()) {
    result = failure(problem);
  } else {
    result = readWithQt(reader, path);
  }
  if (result.ok()) result.picture = finished(result.picture);
  return result;
}
