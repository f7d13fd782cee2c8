#pragma once

#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>

// Pure geometry of applying the grid and of the layout preview, in the single precision the
// window has always used, so positions match to the last bit.
namespace grid_geometry {

// The drop area: the picture's aspect fitted into the frame's inner size and centred on its outer
// size (pixels). A zero picture dimension gives zero in that dimension, never a division by zero.
QRectF dropArea(std::int32_t pictureWidth, std::int32_t pictureHeight, float frameWidth, float frameHeight);

// The sample picture's place in its frame (twips): the picture's aspect inside a 1600 x 1600 box,
// centred, 40 twips below the centre. Equal sides take the portrait branch.
QRectF previewPlacement(std::int32_t pictureWidth, std::int32_t pictureHeight, float frameWidth, float frameHeight);

// The i-th of n grid lines across a length: i x (length / n), the quotient taken first.
inline float gridLinePosition(int i, float length, int n) { return float(i) * (length / float(n)); }

// The largest canvas the program will allocate, in pixels: 150 megapixels (600 MB at 32 bits),
// far above any page the grid fields are meant for and within what a desktop can hold.
constexpr std::int64_t kCanvasPixelBudget = 150'000'000;

}  // namespace grid_geometry
