#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What a frame taken from a video tells of it: shown in captions, and by a film-strip mark on
// its cell.
struct VideoFrameFacts {
  double seconds = 0;       // the video's length; 0 when its container does not say
  double frameSeconds = 0;  // the frame's time in it
  QString codec;            // as people know it ("H.264")
};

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
  // Set for a frame of a video, nullopt for a picture.
  std::optional<VideoFrameFacts> video{};

  bool isNull() const { return pixels.isNull(); }
  static Picture fromImage(const QImage& image) { return {image, image.size()}; }
};
