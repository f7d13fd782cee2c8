#include "platform/SrgbPixels.h"

#include <QColorSpace>

// Converts to premultiplied ARGB32 when there is alpha, else RGB32, then to sRGB only when a
// valid, different colour space is set.
QImage srgb32(const QImage& image) {
  QImage converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const QColorSpace colours = converted.colorSpace();
  if (colours.isValid() && colours != QColorSpace(QColorSpace::SRgb)) converted.convertToColorSpace(QColorSpace::SRgb);
  return converted;
}
