#pragma once

#include "platform/Picture.h"

#include <QSize>
#include <QString>
#include <QStringList>

// Decoding a picture file into a Picture, or an error with the reader's reason.
struct LoadResult {
  Picture picture;
  QString error;  // empty on success
  QString note;   // with a picture: why it may be incomplete (a truncated file), else empty
  bool ok() const { return !picture.isNull(); }
};

// Decodes the file at path. When fitInto is a valid size (the destination the picture will be
// fitted into, aspect kept), the decoder may return reduced pixels, never smaller than the fitted
// size; picture.natural is always the full upright size. An invalid fitInto decodes at full size.
// Never throws; unreadable or enormous files, and anything but a regular file (a FIFO would block
// the reader forever), give an error value. Pixels a damaged file leaves undecoded come out the
// same every time (transparent, grey, or its palette's first colour), never whatever memory held.
LoadResult loadPicture(const QString& path, QSize fitInto = QSize());

// The file name suffixes (lower case, without the dot) of the formats loadPicture reads.
QStringList readableSuffixes();

// Whether a file's name says it is a picture loadPicture reads (a folder drop takes only these).
bool hasPictureSuffix(const QString& name);
