// One small picture file of each kind the loader reads, in the layouts its decoders take apart
// differently (palette, grey, 16 bits, alpha, compression, progressive, orientation, thumbnail,
// camera preview), each larger than the cell so the reduced decodes run.
#include "FuzzTarget.h"
#include "SeedFolder.h"
#include "loader/LoaderInput.h"

#include "platform/ImageLoader.h"
#include "support/DngFiles.h"
#include "support/ExifPhotos.h"
#include "support/HeifFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

// Both sides are larger than the loader target's 48 × 32 cell, so every reduced decode has
// something to reduce.
constexpr QSize kPicture(96, 64);
// The formats Qt keeps every sample of at 16 bits; smaller, since such a file is large.
constexpr QSize kDeepPicture(24, 16);

// Draws one gradient in ARGB32 and then converts it, so every format starts from the same image.
// Red rises from left to right, green from top to bottom, blue stays at 128, and alpha falls from
// 255 toward 64 across the width. For example, at x = 48 of 96, red is 255·48/96 = 127 and alpha
// is 255 − 191·48/96 = 255 − 95 = 160.
QImage picture(QSize size, QImage::Format format) {
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgba(255 * x / size.width(), 255 * y / size.height(), 128, 255 - 191 * x / size.width()));
  return image.convertToFormat(format);
}

// The optional how adjusts the writer before it writes. A failed write yields an empty array,
// which makeSeeds reports as a seed that could not be made.
QByteArray written(const QImage& image, const char* format, const std::function<void(QImageWriter&)>& how = {}) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (how) how(writer);
  return writer.write(image) ? buffer.data() : QByteArray();
}

QByteArray heif(HeifEncoding how, QImage::Format format) {
  QString ignored;  // an empty result is the problem the seed check names
  return encodeHeif(picture(kPicture, format), how, &ignored);
}

// The smallest GIF there is: one transparent pixel. Qt writes no GIF.
QByteArray gif() {
  return QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000000100010000020244010" "03b");
}

// name becomes the corpus file's name and the stem of the file the load check reads. suffix must
// be one of loader_input::suffixes(), since it becomes the index held in the input's first byte.
struct Seed {
  const char* name;
  const char* suffix;
  QByteArray file;
  bool covers = false;  // the cell covered rather than fitted
};

// Formats that keep 16-bit samples use the smaller picture, and the icon formats use 32 × 32. The
// last seed wraps a DNG but names it with another suffix, so that suffix's path through the loader
// is seeded too.
std::vector<Seed> seeds() {
  const QImage rgb = picture(kPicture, QImage::Format_RGB32), argb = picture(kPicture, QImage::Format_ARGB32);
  const auto compressed = [](QImageWriter& w) { w.setCompression(1); };
  const auto turned = [](QImageWriter& w) { w.setTransformation(QImageIOHandler::TransformationRotate90); };
  const auto progressive = [](QImageWriter& w) { w.setProgressiveScanWrite(true); };
  const auto lossless = [](QImageWriter& w) { w.setQuality(100); };
  return {
      {"jpeg-baseline", "jpg", written(rgb, "jpeg")},
      {"jpeg-progressive-covers", "jpeg", written(rgb, "jpeg", progressive), true},
      {"jpeg-grey", "jpg", written(picture(kPicture, QImage::Format_Grayscale8), "jpeg")},
      {"jpeg-exif", "jpg", jpegTakenAt(rgb, QStringLiteral("2021:05:01 10:20:30"), true)},
      {"png-rgb", "png", written(rgb, "png")},
      {"png-alpha", "png", written(argb, "png")},
      {"png-palette", "png", written(picture(kPicture, QImage::Format_Indexed8), "png")},
      {"png-grey16", "png", written(picture(kDeepPicture, QImage::Format_Grayscale16), "png")},
      {"png-rgba64", "png", written(picture(kDeepPicture, QImage::Format_RGBA64), "png")},
      {"tiff-rgb", "tif", written(rgb, "tiff")},
      {"tiff-lzw-alpha", "tiff", written(argb, "tiff", compressed)},
      {"tiff-mono", "tif", written(picture(kPicture, QImage::Format_Mono), "tiff")},
      {"tiff-palette-turned", "tif", written(picture(kPicture, QImage::Format_Indexed8), "tiff", turned)},
      {"tiff-grey16", "tif", written(picture(kDeepPicture, QImage::Format_Grayscale16), "tiff")},
      {"webp-lossy", "webp", written(rgb, "webp")},
      {"webp-lossless-alpha", "webp", written(argb, "webp", lossless)},
      {"bmp-rgb", "bmp", written(rgb, "bmp")},
      {"bmp-palette", "bmp", written(picture(kPicture, QImage::Format_Indexed8), "bmp")},
      {"gif", "gif", gif()},
      {"ico", "ico", written(picture({32, 32}, QImage::Format_ARGB32), "ico")},
      {"icns", "icns", written(picture({32, 32}, QImage::Format_ARGB32), "icns")},
      {"ppm", "ppm", written(rgb, "ppm")},
      {"pgm", "pgm", written(rgb, "pgm")},
      {"pbm", "pbm", written(rgb, "pbm")},
      {"xbm", "xbm", written(rgb, "xbm")},
      {"xpm", "xpm", written(picture({16, 12}, QImage::Format_Indexed8), "xpm")},
      {"wbmp", "wbmp", written(rgb, "wbmp")},
      {"heic", "heic", heif({}, QImage::Format_RGB32)},
      {"heic-thumbnail-turned-covers", "heic", heif({.orientation = 6, .thumbnailBox = 32}, QImage::Format_RGB32), true},
      {"avif-alpha", "avif", heif({.codec = HeifEncoding::Codec::Av1}, QImage::Format_ARGB32)},
      {"avif-10bit", "avif", heif({.codec = HeifEncoding::Codec::Av1, .bitDepth = 10}, QImage::Format_RGB32)},
      {"dng-preview-turned", "dng", minimalDng(written(rgb, "jpeg"), kPicture, 6)},
      {"raw-named-dng", "nef", minimalDng(written(rgb, "jpeg"), kPicture, 1)},
  };
}

}  // namespace

// Each seed is checked three ways: it was made, the loader target can name its suffix, and its
// bare bytes load at full size. The corpus file gets the one-byte prefix from loader_input::make.
// The load check instead writes the plain bytes as name.suffix into a separate temporary folder,
// since loadPicture reads a path and decides by its suffix.
QString makeSeeds(const QString& folder) {
  SeedFolder corpus(folder);
  const QTemporaryDir loaded;
  for (const Seed& seed : seeds()) {
    const QString name = QString::fromLatin1(seed.name);
    const QString suffix = QString::fromLatin1(seed.suffix);
    corpus.expect(!seed.file.isEmpty(), name, QStringLiteral("could not be made"));
    // indexOf gives -1 for a suffix not in the list, and make would still turn that into a byte
    // naming some other suffix. This check reports such a seed instead.
    corpus.expect(loader_input::suffixes().contains(suffix), name, QStringLiteral("the loader does not read .") + suffix);
    corpus.add(name, loader_input::make(suffix, seed.covers, seed.file));
    const QString path = loaded.filePath(name + u'.' + suffix);
    // A file that cannot be written becomes a failed result with a reason of its own. The expect
    // below then reports it the same way as a seed that does not load.
    const LoadResult result = writeBytes(path, seed.file) ? loadPicture(path, {}) : LoadResult{{}, QStringLiteral("not written"), {}};
    corpus.expect(result.ok(), name, QStringLiteral("does not load: ") + result.error);
  }
  return corpus.problems();
}
