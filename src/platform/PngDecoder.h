#pragma once

#include "platform/ImageLoader.h"

class InputFile;

// PNG files decode through libpng a band of rows at a time, reduced as the rows arrive to the
// size they are drawn at (see StreamedPicture), so a panorama or a document scan of any size
// costs a few rows of memory. Every kind libpng reads (1 to 16 bits, grey, palette, alpha or a
// transparent colour) comes out with the values Qt's own reader gives, with the colour space the
// file describes (iCCP, else sRGB, else gAMA and cHRM). An interlaced file needs all of its rows
// before any is complete, so it is decoded whole, within the budget of pictures read whole.
namespace png_decoder {

// The picture. Refuses, before a row is decoded, a file declaring more pixels than the budgets
// allow or than its data could hold. A file that ends early or is damaged partway gives the rows
// it holds, the rest as a fill, with a note; one that changes meanwhile is refused by the loader.
LoadResult decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs);

}  // namespace png_decoder
