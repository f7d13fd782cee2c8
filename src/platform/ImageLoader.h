#pragma once

#include "platform/Picture.h"
#include "platform/PictureFile.h"

#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The area a picture is to be drawn into: fitted whole inside it, aspect kept, or covering it
// (the overhang cut off). A size alone means fitted; an invalid size, at full size.
struct DrawArea {
  QSize size;
  bool covered = false;

  DrawArea() = default;
  // Implicit: a size alone, or a width and height, is an area to fit into.
  DrawArea(QSize size, bool covered = false) : size(size), covered(covered) {}
  DrawArea(int width, int height) : size(width, height) {}
  bool isValid() const { return size.isValid(); }
  bool operator==(const DrawArea&) const = default;
};

// Decoding a picture file into a Picture, or an error with the reader's reason.
struct LoadResult {
  Picture picture;
  QString error;  // empty on success
  QString note;   // with a picture: why it may be incomplete (a truncated file), else empty
  bool ok() const { return !picture.isNull(); }
};

// How the caller draws a picture it loads for an area: the size in pixels a picture of this
// natural (upright) size is drawn at there, and the colour its transparent parts show.
struct DrawnAs {
  QSize (*size)(QSize natural, DrawArea area);
  QRgb background;
};

// Decodes the file at path. When the area is valid (where the picture will be drawn), the decoder
// may return reduced pixels, never smaller than the rectangle the picture is drawn at there;
// picture.natural is always the full upright size. An invalid area decodes at full size.
// A PNG or TIFF is reduced while its rows are read, so its size is not bounded by memory: with
// drawnAs, to exactly the size drawn, its transparency shown over the background, so the pixels
// are those the caller's own area-averaging reduction of the whole picture would give; without,
// to the smallest size covering the drawn rectangle, its transparency kept.
// A video (known by its name) gives the frame chosen (see video_decoder); a picture ignores it.
// Never throws; unreadable or enormous files, and anything but a regular file (a FIFO would block
// the reader forever), give an error value. Pixels a damaged file leaves undecoded come out the
// same every time (transparent, grey, or its palette's first colour), never whatever memory held.
LoadResult loadPicture(const QString& path, DrawArea area = {}, std::optional<DrawnAs> drawnAs = std::nullopt,
                       FrameChoice frame = {});

// The file name suffixes (lower case, without the dot) of the formats loadPicture reads.
QStringList readableSuffixes();

// Whether a file's name says it is a picture loadPicture reads (a folder drop takes only these).
bool hasPictureSuffix(const QString& name);
