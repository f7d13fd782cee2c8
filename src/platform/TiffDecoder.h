#pragma once

#include "platform/ImageLoader.h"

#include <QByteArray>

#include <optional>

class InputFile;

// TIFF files decode through libtiff a band of rows at a time (row by row from strips, a row of
// tiles at a time from tiles), each band converted by libtiff's own RGBA routines, which know
// every photometric kind (grey either way round, palette, RGB, CMYK, YCbCr, CIE L*a*b*) and bit
// depth; the rows are reduced as they arrive to the size they are drawn at (see
// StreamedPicture), so a document scan of any size costs a few rows of memory. The Orientation
// tag turns the picture upright, the embedded ICC profile gives its colours. The first page only.
namespace tiff_decoder {

// Whether the first bytes of a file (at least 4) are a TIFF header, classic or BigTIFF.
bool isTiff(const QByteArray& head);

// The picture, or nothing for a TIFF libtiff's RGBA routines do not read (floating-point
// samples...), which Qt's reader may. Refuses, before a row is decoded, a file declaring more
// pixels than the budgets allow; a file that ends early or is damaged partway with the reason.
std::optional<LoadResult> decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs);

}  // namespace tiff_decoder
