#include "platform/ImageLoader.h"

#include "platform/DecodeLimits.h"
#include "platform/HeifDecoder.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/Orientation.h"
#include "platform/PngChunkCheck.h"
#include "platform/PngDecoder.h"
#include "platform/RawPreviewDecoder.h"
#include "platform/ReasonTexts.h"
#include "platform/SrgbPixels.h"
#include "platform/TiffDecoder.h"
#include "platform/VideoDecoder.h"
#include "platform/VideoFormats.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace {

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

// Done on the reduced pixels, where it is cheap.
Picture finished(Picture picture) {
  picture.pixels = srgb32(picture.pixels);
  return picture;
}

// Qt's decoders leave the pixels of a damaged file unwritten where its data ends (an RLE bitmap
// cut short, a PNG missing rows), and those pixels would otherwise hold whatever the memory held
// before. The decoders draw into an image of their own size and format when they are given one,
// so they get one filled first. A null image when the reader cannot tell either beforehand, or
// when Qt's allocation limit refuses it: the decoder, given none, then refuses the file itself.
// The format the reader says it decodes to. Qt's JPEG reader, given a header it cannot parse,
// answers with whatever its memory held.
QImage::Format declaredFormat(const QImageReader& reader) {
  const QImage::Format format = reader.imageFormat();
  return format > QImage::Format_Invalid && format < QImage::NImageFormats ? format : QImage::Format_Invalid;
}

QImage filledCanvas(const QImageReader& reader) {
  const QSize size = reader.size();
  const QImage::Format format = declaredFormat(reader);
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

// The memory a picture Qt's reader decodes takes: as decoded, and at least as the 32-bit picture
// the loader makes of it.
int bytesPerPixel(QImage::Format decoded) {
  return decoded == QImage::Format_Invalid ? 4 : std::max(4, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
}

// Every other format Qt reads here, decoded whole (these formats have no cheaper reduced decode
// and no reading row by row), first frame or page only, within the budget of pictures read whole.
// Qt's own allocation limit is that budget too, for the files that do not declare their size.
LoadResult readWithQt(QImageReader& reader) {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(decode_limits::kWholeDecodeMegabytes);
    return true;
  }();
  (void)limited;
  const QSize declared = reader.size();
  if (decode_limits::exceedsWholeDecodeBudget(declared, bytesPerPixel(declaredFormat(reader))))
    return failure(decode_limits::wholeDecodeTooLargeReason(declared));
  reader.setAutoTransform(true);
  // Qt 6.4 leaves the EXIF orientation of WebP files unapplied; the chunk is cheap to find.
  const int webpTurn = reader.format() == "webp" && reader.transformation() == QImageIOHandler::TransformationNone
                           ? readingAside(*reader.device(), orientation::fromWebp)
                           : 0;
  QImage image = filledCanvas(reader);
  const QString format = QString::fromLatin1(reader.format()).toUpper();
  if (!reader.read(&image)) return failure(reason_texts::fromLibrary(reader.errorString()));
  // Some readers (MNG, SVG) report success with no picture.
  if (image.isNull()) return failure(reason_texts::damagedFile(format, QStringLiteral("no image data")));
  const QImage upright = orientation::upright(image, webpTurn);
  // Qt's GIF and BMP readers take a file cut short without a word; its own structure tells.
  const bool cutShort = !readingAside(*reader.device(), [](QIODevice& device) {
                           return device.seek(0) ? whole_file::reachesItsEnd(device.readAll()).value_or(true) : true;
                         });
  return {Picture::fromImage(upright), {}, cutShort ? reason_texts::endsEarly(format) : QString()};
}

// Every format left: a camera RAW, or whatever Qt reads. A reader of an open descriptor does not
// see the name, so the format is judged as Qt judges a file it opens by name: the suffix's format
// when that reader takes the content (a format without a signature, TGA, is known by its suffix
// alone), else whatever the content says. A RAW name is no hint for Qt, which has no reader by
// that name and would keep the name as the format of whatever reader takes the content.
LoadResult loadThroughQtOrRaw(QFile& file, const QString& path, const InputFile& input, DrawArea area) {
  const bool rawName = raw_preview::hasRawSuffix(path);
  QImageReader reader(&file, rawName ? QByteArray() : QFileInfo(path).suffix().toLower().toLatin1());
  if (!reader.canRead()) {
    reader.setDevice(&file);
    reader.setFormat({});
  }
  // Qt sees nothing it reads, or only the TIFF that most RAW formats are built on: a RAW name
  // makes it a RAW.
  const QByteArray format = reader.format();
  if (rawName && (format.isEmpty() || format == "tiff")) return raw_preview::decode(input, area);
  if (format.isEmpty()) return failure(reason_texts::fromLibrary(reader.errorString()));
  // Qt's SVG reader draws text with fonts, which only a GUI application has; without one it would
  // end the program.
  if (format.startsWith("svg") && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return failure(reason_texts::svgNeedsFonts());
  return readWithQt(reader);
}

// A PNG, known by its signature, after its chunk headers are found to fit the file.
LoadResult loadPng(QFile& file, const InputFile& input, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  if (const QString problem = readingAside(file, pngChunkProblem); !problem.isEmpty()) return failure(problem);
  return png_decoder::decode(input, area, drawnAs);
}

// A TIFF, unless its name says it is a camera RAW built on TIFF, or libtiff's RGBA reading leaves
// it to Qt's reader.
LoadResult loadTiff(QFile& file, const QString& path, const InputFile& input, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  if (!raw_preview::hasRawSuffix(path))
    if (std::optional<LoadResult> decoded = tiff_decoder::decode(input, area, drawnAs)) return *std::move(decoded);
  return loadThroughQtOrRaw(file, path, input, area);
}

}  // namespace

QStringList readableSuffixes() {
  QStringList suffixes = heif_decoder::suffixes() + raw_preview::suffixes() + QStringList{QStringLiteral("tif"), QStringLiteral("tiff")} +
                         video_formats::suffixes();
  for (const QByteArray& format : QImageReader::supportedImageFormats()) suffixes << QString::fromLatin1(format);
  suffixes.removeDuplicates();
  return suffixes;
}

bool hasPictureSuffix(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return false;
  const QString suffix = name.mid(dot + 1).toLower();
  // Formats read without Qt's plugins are known without loading them all to ask.
  static const QStringList withoutPlugins = QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                                        QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff")} +
                                            heif_decoder::suffixes() + raw_preview::suffixes() + video_formats::suffixes();
  if (withoutPlugins.contains(suffix)) return true;
  static const QStringList suffixes = readableSuffixes();
  return suffixes.contains(suffix);
}

LoadResult loadPicture(const QString& path, DrawArea area, std::optional<DrawnAs> drawnAs, FrameChoice frame) {
  const InputFile input(path);
  if (!input.error().isEmpty()) return failure(input.error());
  // Read through the descriptor just checked, never by opening the name again (a FIFO could be
  // put there meanwhile), and through reads, never a mapping.
  QFile file;
  if (!file.open(input.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return failure(file.errorString());
  // JPEG, the common case, HEIF, PNG and TIFF are known by their first bytes and have decoders of
  // their own. Asking Qt instead would load every image format plugin it has, and their libraries.
  const QByteArray head = readingAside(file, [](QIODevice& device) { return device.seek(0) ? device.read(32) : QByteArray(); });
  LoadResult result;
  if (heif_decoder::isHeif(head))
    result = heif_decoder::decode(input, area, drawnAs);
  else if (head.startsWith("\xFF\xD8"))
    result = jpeg_decoder::decode(input, area);
  else if (head.startsWith("\x89PNG\r\n\x1A\n"))
    result = loadPng(file, input, area, drawnAs);
  else if (tiff_decoder::isTiff(head))
    result = loadTiff(file, path, input, area, drawnAs);
  else if (video_formats::hasVideoSuffix(path))
    result = video_decoder::decode(input, area, frame);
  else
    result = loadThroughQtOrRaw(file, path, input, area);
  result.error = reason_texts::fromLibrary(result.error);
  result.note = reason_texts::fromLibrary(result.note);
  if (!result.ok()) return result;
  if (const QString changed = input.changedReason(); !changed.isEmpty()) return failure(changed);
  result.picture = finished(result.picture);
  return result;
}
