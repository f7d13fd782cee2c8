#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>

// A decoded picture: immutable pixels plus the picture's natural (upright, full) size. Geometry
// always uses the natural size; the pixels may be a reduced copy decoded at a smaller scale, as
// long as they are at least as large as whatever they are stretched into. QImage shares its
// pixels implicitly, so pictures are cheap to pass around and safe to hand between threads.
struct Picture {
  QImage pixels;
  QSize natural;
  // When the camera took it (EXIF DateTimeOriginal), as its clock showed, without a zone; invalid
  // when the file does not say.
  QDateTime taken{};

  bool isNull() const { return pixels.isNull(); }
  static Picture fromImage(const QImage& image) { return {image, image.size()}; }
};
