#pragma once

#include <QByteArray>
#include <QSize>

// A minimal DNG made at test time: a 32 × 32 16-bit Bayer sensor image, which LibRaw needs to
// take the file for a RAW, and in IFD0 the camera's JPEG preview of previewSize with the
// orientation the RAW declares. No preview at all when previewJpeg is empty.
QByteArray minimalDng(const QByteArray& previewJpeg, QSize previewSize, int orientation);
