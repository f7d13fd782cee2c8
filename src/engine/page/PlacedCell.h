#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What a filled cell of the page shows: the file drawn there, the picture's natural size, and
// the rectangle of the page the picture itself covers (its bands left out).
struct PlacedCell {
  int index = 0;
  QString path;
  QSize natural;
  QRect drawn;

  bool operator==(const PlacedCell&) const = default;
};
