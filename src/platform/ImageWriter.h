#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing a page. Both go through a temporary file that replaces the target only when complete,
// so a failed or interrupted save never leaves a half-written file or damages an existing one,
// and a symbolic link at the path is replaced rather than written through.
struct WriteResult {
  QString error;  // empty on success: the reason otherwise, for the user
  bool ok() const { return error.isEmpty(); }
};

// A 24-bit Windows bitmap.
WriteResult writeBmp(const QImage& image, const QString& path);
// A baseline JPEG (4:2:0) at quality 0..100.
WriteResult writeJpeg(const QImage& image, const QString& path, int quality);

// The bytes writeJpeg would write, for a file that holds JPEG pictures (a PDF's pages).
struct JpegBytes {
  QByteArray bytes;
  QString error;  // empty when encoded: the reason otherwise
};
JpegBytes encodeJpegBytes(const QImage& image, int quality);
