#pragma once

#include <QRgb>

#include <cstdint>
#include <vector>

// The arithmetic of area averaging, shared by the reduction of a whole picture (stretchAreaAverage)
// and the one fed a row at a time (StreamedReduction): both sum the same weights in the same two
// passes and round the same way, so they give the same pixels.
//
// Weights are 16-bit fixed point summing to exactly 1 << 16, so a flat area stays exactly flat.
// The first pass sums bytes (at most 255 << 16) and keeps 8 fractional bits (at most 255 << 8);
// the second then sums at most (255 << 8) << 16, which still fits an unsigned 32-bit accumulator
// with room for rounding.
namespace area_weights {

constexpr int kWeightBits = 16;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

// Which source pixels one destination pixel covers along an axis, and by how much.
struct Span {
  int first = 0;
  int count = 0;
  int weightsAt = 0;  // index of the first weight in Axis::weights
};

struct Axis {
  std::vector<Span> spans;
  std::vector<std::uint32_t> weights;
};

// Destination pixel i of dstLength covers [i * srcLength, (i + 1) * srcLength) in units where a
// source pixel is dstLength wide; each source pixel weighs its overlap with that interval.
Axis coverage(int srcLength, int dstLength);

// A first-pass sum of weighted bytes, kept with 8 fractional bits.
constexpr std::uint32_t firstPass(std::uint32_t sum) { return (sum + (1u << 7)) >> 8; }

// A second-pass sum of weighted first-pass values, back to a byte.
constexpr int secondPass(std::uint32_t sum) { return int((sum + (1u << 23)) >> 24); }

// Bytes of a 32-bit pixel in memory order: blue, green, red, alpha on little-endian machines.
constexpr bool kLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr int kRedAt = kLittleEndian ? 2 : 1, kGreenAt = kLittleEndian ? 1 : 2, kBlueAt = kLittleEndian ? 0 : 3;

constexpr int kAlphaAt = kLittleEndian ? 3 : 0;

// The second pass along a row: first-pass values (four a pixel, in memory order) stretched along
// axis into the destination columns firstColumn to firstColumn + columns - 1, opaque, or, with
// keepsAlpha, the alpha averaged like the colours (which must then be premultiplied by it).
void stretchRow(const std::vector<std::uint32_t>& blended, const Axis& axis, int firstColumn, int columns, QRgb* out,
                bool keepsAlpha = false);

}  // namespace area_weights
