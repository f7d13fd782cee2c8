#include "compose/FittedPicture.h"

#include "compose/PicResizeAPI.h"
#include "platform/Resample.h"

LoadResult loadFittedPicture(const QString& path, QSize fitInto) {
  LoadResult result = loadPicture(path, fitInto);
  if (!result.ok() || !fitInto.isValid()) return result;
  QImage& pixels = result.picture.pixels;
  const auto drawn = FittedRect(QSizeF(fitInto), QSizeF(result.picture.natural));
  // A picture with transparency is shown over the picture box's background before it is
  // fitted; reducing it first would round differently, so it is kept as decoded.
  if (!drawn || drawn->isEmpty() || pixels.format() != QImage::Format_RGB32 || drawn->size() == pixels.size() ||
      drawn->width() > pixels.width() || drawn->height() > pixels.height())
    return result;
  QImage reduced(drawn->size(), QImage::Format_RGB32);
  stretchAreaAverage(reduced, reduced.rect(), pixels);
  pixels = reduced;
  return result;
}
