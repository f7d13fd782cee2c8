/*
 * Writes images as JPEG, encoded by encodeJpegBytes, or as uncompressed 24-bit BMP, both through
 * replaceFile, whose returned reason becomes the WriteResult. A BMP is two little-endian headers,
 * then rows of blue, green, red bytes, bottom row first, each padded to four bytes and sent in
 * batches of at most 256 KB. A positive dpi sets the stored resolution; otherwise the image's own
 * dots per metre are kept.
 */
#include "platform/ImageWriter.h"

#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

QString emptyImageReason() { return reason_texts::emptyImage(); }

// ---- BMP ----

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER

template <typename T>
void put(QByteArray& out, int offset, T value) {
  qToLittleEndian(value, out.data() + offset);
}

QByteArray bmpHeaders(const QImage& image, quint32 rowBytes, int dpi) {
  // A row's bytes, padded: 1001 pixels wide gives 3003 bytes, rounded up to 3004.
  const quint32 pixelBytes = rowBytes * quint32(image.height());
  QByteArray headers(kFileHeaderSize + kInfoHeaderSize, '\0');
  headers[0] = 'B';
  headers[1] = 'M';
  put<quint32>(headers, 2, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  // The pixels start right after the 54 header bytes.
  put<quint32>(headers, 10, kFileHeaderSize + kInfoHeaderSize);
  put<quint32>(headers, 14, kInfoHeaderSize);
  put<qint32>(headers, 18, image.width());
  put<qint32>(headers, 22, image.height());  // positive: rows stored bottom-up
  put<quint16>(headers, 26, 1);              // planes
  put<quint16>(headers, 28, 24);             // bits per pixel
  put<quint32>(headers, 30, 0);              // BI_RGB
  put<quint32>(headers, 34, pixelBytes);
  put<qint32>(headers, 38, dpi > 0 ? pixelsPerMetre(dpi) : image.dotsPerMeterX());
  put<qint32>(headers, 42, dpi > 0 ? pixelsPerMetre(dpi) : image.dotsPerMeterY());
  return headers;
}

}  // namespace

// 300 dpi gives 300 / 0.0254 = 11811.02, rounded to 11811 pixels per metre.
qint32 pixelsPerMetre(int dpi) { return qint32(std::lround(dpi / 0.0254)); }

WriteResult writeJpeg(const QImage& image, const QString& path, int quality, int dpi) {
  const JpegBytes jpeg = encodeJpegBytes(image, quality, dpi);
  // An encoding failure returns its reason without touching the file.
  if (!jpeg.error.isEmpty()) return {jpeg.error};
  return writeFileBytes(jpeg.bytes, path);
}

WriteResult writeFileBytes(const QByteArray& bytes, const QString& path) {
  return {replaceFile(path, [&](FileSink& file) { return file.write(bytes); })};
}

// Rows go to the file a few hundred kilobytes at a time: one write per row would make a
// 3000 × 2400 page 2,400 system calls.
constexpr quint32 kBmpWriteBytes = 256 * 1024;

WriteResult writeBmp(const QImage& image, const QString& path, int dpi) {
  if (image.isNull()) return {emptyImageReason()};
  // RGB32 lets each pixel be read as a QRgb, any alpha dropped.
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  const quint32 rowBytes = (quint32(pixels.width()) * 3 + 3) & ~3u;  // rows padded to 4 bytes
  // A 3000-pixel row is 9000 bytes, so 262144 / 9000 = 29 rows per write; the bounds keep at least
  // one row when a single row exceeds 256 KB, and no more than the image holds.
  const int rowsPerWrite = int(qBound(1u, kBmpWriteBytes / rowBytes, quint32(pixels.height())));
  return {replaceFile(path, [&](FileSink& file) {
    if (!file.write(bmpHeaders(pixels, rowBytes, dpi))) return false;
    QByteArray rows(qsizetype(rowBytes) * rowsPerWrite, '\0');  // the padding stays zero
    int filled = 0;
    for (int y = pixels.height() - 1; y >= 0; --y) {
      const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
      char* out = rows.data() + qsizetype(rowBytes) * filled;
      for (int x = 0; x < pixels.width(); ++x) {
        *out++ = char(qBlue(source[x]));
        *out++ = char(qGreen(source[x]));
        *out++ = char(qRed(source[x]));
      }
      // The last row, y 0, flushes a batch that is not full.
      if (++filled == rowsPerWrite || y == 0) {
        if (!file.write(QByteArrayView(rows.constData(), qsizetype(rowBytes) * filled))) return false;
        filled = 0;
      }
    }
    return true;
  })};
}
