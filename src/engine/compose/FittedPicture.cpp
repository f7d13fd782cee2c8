#include "engine/compose/FittedPicture.h"

#include "engine/compose/PicResizeAPI.h"
#include "engine/page/PageGeometry.h"
#include "platform/PictureBox.h"
#include "platform/Resample.h"

LoadResult loadFittedPicture(const QString& path, DrawArea area) {
  LoadResult result = loadPicture(path, area);
  if (!result.ok() || !area.isValid()) return result;
  QImage& pixels = result.picture.pixels;
  const auto drawn = area.covered ? std::optional(page_geometry::coverRect(area.size, result.picture.natural))
                                  : FittedRect(QSizeF(area.size), QSizeF(result.picture.natural));
  if (!drawn || drawn->isEmpty()) return result;
  if (pixels.hasAlphaChannel()) {
    QImage opaque(pixels.size(), QImage::Format_RGB32);
    drawOverBackground(opaque, kFittingBackground, pixels);
    pixels = opaque;
  }
  if (pixels.format() != QImage::Format_RGB32 || drawn->size() == pixels.size() || drawn->width() > pixels.width() ||
      drawn->height() > pixels.height())
    return result;
  QImage reduced(drawn->size(), QImage::Format_RGB32);
  stretchAreaAverage(reduced, reduced.rect(), pixels);
  pixels = reduced;
  return result;
}
