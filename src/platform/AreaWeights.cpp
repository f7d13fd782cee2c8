/*
 * Builds each axis's table of source spans and fixed-point weights once, then sums rows through it
 * in the second pass.
 */
#include "platform/AreaWeights.h"

#include <algorithm>

namespace area_weights {

// All integer, so the coverage is exact; only the final weights are rounded to fixed point, and
// the rounding remainder goes to the largest weight so every span sums to exactly one.
Axis coverage(int srcLength, int dstLength) {
  Axis axis;
  axis.spans.resize(std::size_t(dstLength));
  const std::int64_t s = srcLength, d = dstLength;
  for (std::int64_t i = 0; i < d; ++i) {
    // Interval ends in units where a destination pixel is srcLength wide and a source pixel
    // dstLength.
    const std::int64_t begin = i * s, end = (i + 1) * s;
    const int first = int(begin / d);
    // The end is exclusive, hence end − 1; clamped to the last source pixel.
    const int last = int(std::min<std::int64_t>((end - 1) / d, s - 1));
    Span& span = axis.spans[std::size_t(i)];
    span.first = first;
    span.count = last - first + 1;
    span.weightsAt = int(axis.weights.size());
    std::uint32_t total = 0;
    std::size_t largest = axis.weights.size();
    for (int k = first; k <= last; ++k) {
      const std::int64_t overlap = std::min(end, (k + 1) * d) - std::max(begin, k * d);
      // Rounded to nearest; example 3 → 2: overlaps 2 and 1 give (131072 + 1) / 3 = 43691 and
      // (65536 + 1) / 3 = 21845, summing to 65536.
      const auto weight = std::uint32_t((overlap * kWeightOne + s / 2) / s);
      // Strict >, so among equal weights the first keeps the remainder.
      if (axis.weights.size() == largest || weight > axis.weights[largest]) largest = axis.weights.size();
      axis.weights.push_back(weight);
      total += weight;
    }
    // Example 3 → 1: three weights of 21845 total 65535, so the first gets 21846.
    axis.weights[largest] += kWeightOne - total;
  }
  return axis;
}

namespace {

template <bool keepsAlpha>
void stretchRowOf(const std::vector<std::uint32_t>& blended, const Axis& axis, int firstColumn, int columns, QRgb* out) {
  for (int x = 0; x < columns; ++x) {
    const Span& span = axis.spans[std::size_t(firstColumn + x)];
    const std::uint32_t* weight = axis.weights.data() + span.weightsAt;
    // Four first-pass values a source column, so the span's first column starts at first × 4.
    const std::uint32_t* pixel = blended.data() + std::size_t(span.first) * 4;
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int k = 0; k < span.count; ++k, pixel += 4) {
      const std::uint32_t w = weight[k];
      r += w * pixel[kRedAt];
      g += w * pixel[kGreenAt];
      b += w * pixel[kBlueAt];
      if constexpr (keepsAlpha) a += w * pixel[kAlphaAt];
    }
    out[x] = keepsAlpha ? qRgba(secondPass(r), secondPass(g), secondPass(b), secondPass(a))
                        : qRgb(secondPass(r), secondPass(g), secondPass(b));
  }
}

}  // namespace

void stretchRow(const std::vector<std::uint32_t>& blended, const Axis& axis, int firstColumn, int columns, QRgb* out,
                bool keepsAlpha) {
  // Chooses the template once, so the per-pixel loop carries no alpha test.
  if (keepsAlpha)
    stretchRowOf<true>(blended, axis, firstColumn, columns, out);
  else
    stretchRowOf<false>(blended, axis, firstColumn, columns, out);
}

}  // namespace area_weights
