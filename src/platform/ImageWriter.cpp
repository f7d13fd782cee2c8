#include "platform/ImageWriter.h"

#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QByteArray>
#include <QtEndian>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace {

QString emptyImageReason() { return reason_texts::emptyImage(); }

// ---- JPEG ----

// libjpeg reports fatal errors through error_exit, which must not return; it jumps back to the
// encoder with the library's message. Only plain data lives between setjmp and longjmp.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  errors->base.format_message(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Encodes into memory so that nothing touches the disk until the whole file exists. The canvas
// is 32-bit xRGB; libjpeg-turbo reads that layout directly, without a converted copy.
bool encodeJpeg(const QImage& image, int quality, int dpi, unsigned char** buffer, unsigned long* size, char* message) {
  jpeg_compress_struct cinfo;
  JpegErrorManager errors;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpOnError;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = JDIMENSION(image.width());
  cinfo.image_height = JDIMENSION(image.height());
  cinfo.input_components = 4;
  cinfo.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_set_defaults(&cinfo);  // YCbCr, 4:2:0, Huffman-coded baseline
  jpeg_set_quality(&cinfo, quality, /*force_baseline=*/TRUE);
  if (dpi > 0) {
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = UINT16(std::min(dpi, 65535));
    cinfo.Y_density = cinfo.X_density;
  }
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// ---- BMP ----

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER

template <typename T>
void put(QByteArray& out, int offset, T value) {
  qToLittleEndian(value, out.data() + offset);
}

QByteArray bmpHeaders(const QImage& image, quint32 rowBytes, int dpi) {
  const quint32 pixelBytes = rowBytes * quint32(image.height());
  QByteArray headers(kFileHeaderSize + kInfoHeaderSize, '\0');
  headers[0] = 'B';
  headers[1] = 'M';
  put<quint32>(headers, 2, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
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

qint32 pixelsPerMetre(int dpi) { return qint32(std::lround(dpi / 0.0254)); }

WriteResult writeJpeg(const QImage& image, const QString& path, int quality, int dpi) {
  if (image.isNull()) return {emptyImageReason()};
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);  // no copy for the canvas
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool encoded = encodeJpeg(pixels, qBound(0, quality, 100), dpi, &buffer, &size, message);
  const QByteArray jpeg = encoded ? QByteArray::fromRawData(reinterpret_cast<const char*>(buffer), qsizetype(size))
                                  : QByteArray();
  const WriteResult result = encoded ? WriteResult{replaceFile(path, [&](FileSink& file) { return file.write(jpeg); })}
                                     : WriteResult{QString::fromLocal8Bit(message)};
  std::free(buffer);
  return result;
}

// Rows go to the file a few hundred kilobytes at a time: one write per row would make a
// 3000 × 2400 page 2,400 system calls.
constexpr quint32 kBmpWriteBytes = 256 * 1024;

WriteResult writeBmp(const QImage& image, const QString& path, int dpi) {
  if (image.isNull()) return {emptyImageReason()};
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  const quint32 rowBytes = (quint32(pixels.width()) * 3 + 3) & ~3u;  // rows padded to 4 bytes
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
      if (++filled == rowsPerWrite || y == 0) {
        if (!file.write(QByteArrayView(rows.constData(), qsizetype(rowBytes) * filled))) return false;
        filled = 0;
      }
    }
    return true;
  })};
}
