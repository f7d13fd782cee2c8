#pragma once

#include "platform/PictureFile.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// What a filled cell of the page shows: the file drawn there (for a video, the frame chosen and
// its time), the picture's natural size, and the rectangle of the page the picture itself covers
// (its bands left out).
struct PlacedCell {
  int index = 0;
  QString path;
  QSize natural;
  QRect drawn;
  FrameChoice frame{};
  std::optional<double> videoSeconds{};

  PictureFile file() const { return {path, frame}; }

  bool operator==(const PlacedCell&) const = default;
};
