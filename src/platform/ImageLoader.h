#pragma once

#include "platform/Picture.h"

#include <QSize>
#include <QString>

// Decoding a picture file into a Picture, or an error with the reader's reason.
struct LoadResult {
  Picture picture;
  QString error;  // empty on success
  bool ok() const { return !picture.isNull(); }
};

// Decodes the file at path. When fitInto is a valid size (the destination the picture will be
// fitted into, aspect kept), the decoder may return reduced pixels, never smaller than the fitted
// size; picture.natural is always the full upright size. An invalid fitInto decodes at full size.
// Never throws; unreadable, truncated or enormous files give an error value.
LoadResult loadPicture(const QString& path, QSize fitInto = QSize());
