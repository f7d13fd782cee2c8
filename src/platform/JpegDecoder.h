#pragma once

#include "platform/ImageLoader.h"

#include <QSize>

class InputFile;

// JPEG files decode here rather than through Qt's reader: libjpeg-turbo reduces them by a DCT
// scale while it decodes (a 12 MP photo for a thumbnail costs a fraction of a full decode), and
// doing it ourselves gives the exact reduced size (Qt rescales again whenever the requested size
// is not a whole eighth of the picture), the EXIF orientation and the colour profile in one pass.
namespace jpeg_decoder {

// The smallest pixel size that still covers the picture as it is drawn into the area, fitted or
// covering, aspect kept (rounded up, so it is never smaller than the rectangle the picture is
// drawn at). natural when the area is empty or needs the picture larger.
QSize neededSize(QSize natural, DrawArea area);

// The largest of the DCT reductions 8, 4, 2 and 1 whose result (each side rounded up) still
// covers needed, both sizes in the file's stored orientation.
int scaleDenominator(QSize stored, QSize needed);

// The picture upright, with the date it was taken when its EXIF block gives one, sRGB not yet applied (its colour space is set from the embedded profile),
// natural set to the full upright size. Refuses, before any pixel is decoded, a file that
// declares more pixels than the budget. A file that ends early gives what it holds, with a note;
// one that shrinks, grows or fails to read meanwhile is refused.
LoadResult decode(const InputFile& file, DrawArea area);

}  // namespace jpeg_decoder
