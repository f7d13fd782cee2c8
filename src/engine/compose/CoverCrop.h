#pragma once

#include "engine/page/PageDesign.h"

#include <QImage>
#include <QRect>
#include <QSize>

// Where a picture of `natural` size is drawn to cover an area of areaSize, relative to the area:
// page_geometry::coverRect, centred, for Crop::Centre. For Crop::Attention the same rectangle
// slides along the one axis that overhangs so that the part left in the area holds the most of
// the picture's saliency, measured on a small copy of `pixels` (the picture as it was decoded,
// whatever its size); where no part holds more than the centred one (a flat picture), it stays
// centred.
QRect coverCropRect(QSize areaSize, QSize natural, PageDesign::Crop crop, const QImage& pixels);
