#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

// Pictures with known pixels for tests that write and read image files.

// Every pixel a different pseudo-random colour (fixed by seed): a lossless format must give each
// one back, and a lossy one must spend many bytes on it.
QImage noiseImage(QSize size, quint32 seed = 1);

// Smooth colour ramps, which a lossy format keeps close to the original.
QImage gradientImage(QSize size);

// Mean over all pixels and channels of |a - b|, or -1 when the sizes differ.
double meanChannelDifference(const QImage& a, const QImage& b);

// Whether every pixel has this colour (alpha ignored).
bool isFilledWith(const QImage& image, QRgb colour);
