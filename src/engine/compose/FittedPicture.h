#pragma once

#include "platform/ImageLoader.h"
#include "platform/PictureSource.h"
#include "platform/VbColor.h"

// Loads the file as loadPicture does for the area, then, when its pixels are larger than the
// rectangle the picture will be drawn at there (FitPicture's, or the one covering the area),
// reduces it to exactly that rectangle's size with the resampling used to draw it. A picture with transparency is first shown over
// kFittingBackground, as the picture box it is fitted from would show it. Fitting the result is
// then a plain copy of the same pixels, so the cell comes out as it would from the larger decode,
// while a picture waiting to be placed holds a cell's worth of memory instead of a whole
// photograph, transparent or not.
LoadResult loadFittedPicture(const PictureFile& file, DrawArea area);

// Decodes each file when it is placed, as loadFittedPicture does: the picture the canvas takes
// it from then holds a cell's pixels, not a whole photograph, while the next file decodes.
class FittedPictureSource : public PictureSource {
 public:
  LoadResult load(const PictureFile& file, DrawArea area) override { return loadFittedPicture(file, area); }
};
