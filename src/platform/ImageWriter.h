#pragma once

#include "platform/JpegRowEncoder.h"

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

// A 24-bit Windows bitmap. A dpi above 0 is stored as the pixels per metre, so the page prints at
// its size; 0 stores the image's own (what the file has always said).
WriteResult writeBmp(const QImage& image, const QString& path, int dpi = 0);
// A baseline JPEG (4:2:0) at quality 0..100. A dpi above 0 is stored as the JFIF density in dots
// per inch; 0 leaves the density unset, as it always was.
WriteResult writeJpeg(const QImage& image, const QString& path, int quality, int dpi = 0);

// Pixels per metre for dots per inch: round(dpi / 0.0254).
qint32 pixelsPerMetre(int dpi);

// Bytes already encoded, written the same way.
WriteResult writeFileBytes(const QByteArray& bytes, const QString& path);
