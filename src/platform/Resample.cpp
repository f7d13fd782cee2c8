#include "platform/Resample.h"

#include <QPainter>

// Placeholder until the area-averaging resampler lands.
void stretchAreaAverage(QImage& dst, const QRect& dstRect, const QImage& src) {
  if (dstRect.isEmpty() || src.isNull()) return;
  QPainter painter(&dst);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(dstRect, src);
}

void copyPixels(QImage& dst, int x, int y, int w, int h, const QImage& src) {
  QPainter painter(&dst);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(x, y), src, QRect(0, 0, w, h));
}
