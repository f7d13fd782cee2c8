#include "engine/compose/FittedPicture.h"

#include "engine/compose/PicResizeAPI.h"
#include "engine/page/PageGeometry.h"
#include "platform/PictureBox.h"
#include "platform/Resample.h"

namespace {

std::optional<QRect> drawnRect(QSize natural, DrawArea area) {
  return area.covered ? std::optional(page_geometry::coverRect(area.size, natural)) : FittedRect(QSizeF(area.size), QSizeF(natural));
}

QSize drawnSize(QSize natural, DrawArea area) {
  const std::optional<QRect> drawn = drawnRect(natural, area);
  return drawn ? drawn->size() : QSize();
}

}  // namespace

LoadResult loadFittedPicture(const PictureFile& file, DrawArea area) {
  // A decoder that reduces as it reads (PNG, TIFF, a full HEIF) is told the very size and
  // background drawn here, so its pixels are those of the reduction below, made once.
  LoadResult result = loadPicture(file.path, area, DrawnAs{drawnSize, kFittingBackground}, file.frame);
  if (!result.ok() || !area.isValid()) return result;
  QImage& pixels = result.picture.pixels;
  const std::optional<QRect> drawn = drawnRect(result.picture.natural, area);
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
