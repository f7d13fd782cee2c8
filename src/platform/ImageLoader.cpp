#include "platform/ImageLoader.h"

#include "platform/DecodeLimits.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/Orientation.h"
#include "platform/PngChunkCheck.h"
#include "platform/ReasonTexts.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

namespace {

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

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

// Qt's decoders leave the pixels of a damaged file unwritten where its data ends (an RLE bitmap
// cut short, a PNG missing rows), and those pixels would otherwise hold whatever the memory held
// before. The decoders draw into an image of their own size and format when they are given one,
// so they get one filled first. A null image when the reader cannot tell either beforehand, or
// when Qt's allocation limit refuses it: the decoder, given none, then refuses the file itself.
QImage filledCanvas(const QImageReader& reader) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  QImage canvas;
  if (size.isEmpty() || format == QImage::Format_Invalid || !QImageIOHandler::allocateImage(size, format, &canvas))
    return {};
  if (canvas.format() == QImage::Format_Indexed8 || canvas.format() == QImage::Format_Mono ||
      canvas.format() == QImage::Format_MonoLSB)
    canvas.fill(0u);  // the palette is the file's, so its first entry
  else
    canvas.fill(canvas.hasAlphaChannel() ? QColor(Qt::transparent) : QColor(Qt::gray));
  return canvas;
}

// The reader's device is where these helpers read too; they leave it where they found it.
template <typename Read>
auto readingAside(QIODevice& device, Read read) {
  const qint64 at = device.pos();
  auto found = read(device);
  device.seek(at);
  return found;
}

// Every other format Qt reads here, decoded at full size (these formats have no cheaper reduced
// decode), first frame or page only.
LoadResult readWithQt(QImageReader& reader) {
  const QSize declared = reader.size();
  if (decode_limits::exceedsBudget(declared)) return failure(decode_limits::tooLargeReason(declared));
  reader.setAutoTransform(true);
  // Qt 6.4 leaves the EXIF orientation of WebP files unapplied; the chunk is cheap to find.
  const int webpTurn = reader.format() == "webp" && reader.transformation() == QImageIOHandler::TransformationNone
                           ? readingAside(*reader.device(), orientation::fromWebp)
                           : 0;
  QImage image = filledCanvas(reader);
  if (!reader.read(&image)) return failure(reason_texts::fromLibrary(reader.errorString()));
  const QImage upright = orientation::upright(image, webpTurn);
  return {Picture::fromImage(upright), {}, {}};
}

}  // namespace

LoadResult loadPicture(const QString& path, DrawArea area) {
  const InputFile input(path);
  if (!input.error().isEmpty()) return failure(input.error());
  // Read through the descriptor just checked, never by opening the name again (a FIFO could be
  // put there meanwhile), and through reads, never a mapping.
  QFile file;
  if (!file.open(input.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return failure(file.errorString());
  // A reader of an open descriptor does not see the name, so the format is judged as Qt judges a
  // file it opens by name: the suffix's format when that reader takes the content (a format
  // without a signature, TGA, is known by its suffix alone), else whatever the content says.
  QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
  if (!reader.canRead()) {
    reader.setDevice(&file);
    reader.setFormat({});
  }
  const QByteArray format = reader.format();
  if (format.isEmpty()) return failure(reason_texts::fromLibrary(reader.errorString()));

  LoadResult result;
  if (format == "jpeg" || format == "jpg") {
    result = jpeg_decoder::decode(input, area);
  } else if (const QString problem = format == "png" ? readingAside(file, pngChunkProblem) : QString();
             !problem.isEmpty()) {
    result = failure(problem);
  } else {
    result = readWithQt(reader);
  }
  result.error = reason_texts::fromLibrary(result.error);
  result.note = reason_texts::fromLibrary(result.note);
  if (!result.ok()) return result;
  if (const QString changed = input.changedReason(); !changed.isEmpty()) return failure(changed);
  result.picture = finished(result.picture);
  return result;
}
