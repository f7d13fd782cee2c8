#pragma once

#include <QImage>

// What every picture leaves the loader as: 32-bit pixels (premultiplied when it has alpha, which
// a picture box then shows over its background) in sRGB, so an Adobe RGB or Display P3 photo
// shows the colours other viewers show. Pixel by pixel, so a picture brought over a band of rows
// at a time comes out as it would whole.
QImage srgb32(const QImage& image);
