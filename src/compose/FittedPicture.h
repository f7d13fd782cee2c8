#pragma once

#include "platform/ImageLoader.h"

// Loads the file as loadPicture does for a destination of fitInto, then, when the picture is
// opaque and its pixels larger than the rectangle FitPicture will draw it into, reduces it to
// exactly that rectangle with the resampling FitPicture uses. Fitting the result is then a plain
// copy of the same pixels, so the cell comes out as it would from the larger decode, while a
// picture waiting to be placed holds a cell's worth of memory instead of a whole photograph.
LoadResult loadFittedPicture(const QString& path, QSize fitInto);
