#pragma once

#include <QImage>

#include <cstdint>
#include <optional>

// 8-bit Y'CbCr planes as a video decoder leaves them (chroma at full size or halved across, down
// or both), turned into RGB rows a band at a time, so a decoded picture is never copied whole
// into RGB before it is reduced. Chroma samples are taken nearest, as libheif takes them.
struct YCbCrPlanes {
  const std::uint8_t *y, *cb, *cr;  // cb and cr null for a grey picture
  int yStride, cbStride, crStride;
  int width, height;
  int chromaShiftAcross, chromaShiftDown;  // 1 where chroma is halved, else 0
};

// How Y'CbCr values become R'G'B': the matrix's red and blue luma weights and the value range.
struct YCbCrMatrix {
  double kr, kb;
  bool fullRange;
};

// The matrix an H.273 matrix_coefficients code names, as libheif reads it (unspecified and
// codes it leaves to the default taken as BT.601); none for the ones not worked out from two
// weights (identity, YCgCo, those derived from the primaries, ICtCp).
std::optional<YCbCrMatrix> ycbcrMatrix(int matrixCoefficients, bool fullRange);

// Rows first to first + count of the planes into the first rows of band (Format_RGB888, at
// least count rows of the planes' width).
void convertRows(const YCbCrPlanes& planes, const YCbCrMatrix& matrix, int first, int count, QImage& band);
