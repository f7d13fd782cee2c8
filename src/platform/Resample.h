#pragma once

#include <QImage>
#include <QRect>

// Area-averaging resampling (the platform's HALFTONE stretch): every destination pixel is the
// average of the source area it covers, weighted by coverage. The whole source is stretched into
// dstRect of dst; whatever falls outside dst is clipped. dst must be Format_RGB32; src may be any
// format and is converted as needed. Enlargement covers fractions of source pixels the same way.
void stretchAreaAverage(QImage& dst, const QRect& dstRect, const QImage& src);

// Unscaled copy of src's top-left w x h pixels to (x, y) of dst, clipped to both images.
void copyPixels(QImage& dst, int x, int y, int w, int h, const QImage& src);
