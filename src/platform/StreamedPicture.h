#pragma once

#include "platform/ImageLoader.h"
#include "platform/StreamedReduction.h"

#include <QColorSpace>
#include <QImage>
#include <QSize>

#include <optional>

// A picture a decoder gives a band of rows at a time, top to bottom as stored: brought to 32-bit
// sRGB as the loader brings every picture, then either kept whole, or, for a picture drawn
// smaller, reduced as the rows arrive: its transparency shown over the background it is drawn
// over when that is known, else kept. Every step works pixel by pixel or, for the reduction, with
// the same sums as stretchAreaAverage, so the result is the one a whole decode followed by the
// caller's reduction gives, while memory holds a band of rows instead of the picture.
class StreamedPicture {
 public:
  // rows: the format the decoder gives its rows in; colours: their colour space (invalid for
  // sRGB); reduced: the upright size to reduce to, or invalid to keep the picture whole; drawnAs:
  // how the caller draws it, when it says.
  StreamedPicture(QSize stored, QImage::Format rows, const QColorSpace& colours, int orientation, QSize reduced,
                  const std::optional<DrawnAs>& drawnAs);

  // Whether the memory for a whole picture could not be had.
  bool isNull() const { return !reduction_ && whole_.isNull(); }
  int rowsGiven() const { return rowsGiven_; }

  // The next count rows of the stored picture: the first rows of band, in the format given.
  void add(const QImage& band, int count);
  // The picture upright, once every row was given or filled.
  QImage upright() const;

 private:
  QImage finished(const QImage& rows) const;
  void take(const QImage& finished);

  QSize stored_;
  QImage::Format format_;
  QColorSpace colours_;
  int orientation_;
  std::optional<QRgb> background_;
  std::optional<StreamedReduction> reduction_;
  QImage whole_;
  int rowsGiven_ = 0;
};

// The upright size a PNG or TIFF of this natural size is reduced to as it is read: the size it is
// drawn at when the caller says, else the smallest covering the rectangle it is drawn at in area;
// invalid when it is kept whole (no area, or one it is not drawn smaller in).
QSize streamedSize(QSize natural, DrawArea area, const std::optional<DrawnAs>& drawnAs);
