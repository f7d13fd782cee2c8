#include "platform/Resample.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Weights are 16-bit fixed point summing to exactly 1 << 16, so a flat area stays exactly flat.
// The vertical pass sums bytes (at most 255 << 16) and keeps 8 fractional bits (at most 255 << 8);
// the horizontal pass then sums at most (255 << 8) << 16, which still fits an unsigned 32-bit
// accumulator with room for rounding.
constexpr int kWeightBits = 16;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;
constexpr int kVerticalShift = kWeightBits - 8;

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
// source pixel is dstLength wide; each source pixel weighs its overlap with that interval. All
// integer, so the coverage is exact; only the final weights are rounded to fixed point, and the
// rounding remainder goes to the largest weight so every span sums to exactly one.
Axis coverage(int srcLength, int dstLength) {
  Axis axis;
  axis.spans.resize(std::size_t(dstLength));
  const std::int64_t s = srcLength, d = dstLength;
  for (std::int64_t i = 0; i < d; ++i) {
    const std::int64_t begin = i * s, end = (i + 1) * s;
    const int first = int(begin / d);
    const int last = int(std::min<std::int64_t>((end - 1) / d, s - 1));
    Span& span = axis.spans[std::size_t(i)];
    span.first = first;
    span.count = last - first + 1;
    span.weightsAt = int(axis.weights.size());
    std::uint32_t total = 0;
    std::size_t largest = axis.weights.size();
    for (int k = first; k <= last; ++k) {
      const std::int64_t overlap = std::min(end, (k + 1) * d) - std::max(begin, k * d);
      const auto weight = std::uint32_t((overlap * kWeightOne + s / 2) / s);
      if (axis.weights.size() == largest || weight > axis.weights[largest]) largest = axis.weights.size();
      axis.weights.push_back(weight);
      total += weight;
    }
    axis.weights[largest] += kWeightOne - total;
  }
  return axis;
}

// The source rows one destination row covers, blended with their weights: all four bytes of every
// pixel alike, one weight per row, so the inner loop is a plain multiply-add over contiguous
// bytes. Each source row is read once, or twice where it straddles two destination rows.
void blendRows(const QImage& src, const Span& span, const std::uint32_t* weights, std::vector<std::uint32_t>& out) {
  const std::size_t bytes = std::size_t(src.width()) * 4;
  std::fill(out.begin(), out.end(), 0u);
  for (int k = 0; k < span.count; ++k) {
    const std::uint8_t* row = src.constScanLine(span.first + k);
    const std::uint32_t w = weights[k];
    std::uint32_t* sum = out.data();
    for (std::size_t i = 0; i < bytes; ++i) sum[i] += w * row[i];
  }
  constexpr std::uint32_t half = 1u << (kVerticalShift - 1);
  for (std::uint32_t& value : out) value = (value + half) >> kVerticalShift;
}

// One blended row stretched horizontally into the visible destination columns.
void stretchRow(const std::vector<std::uint32_t>& blended, const Axis& axis, int firstColumn, int columns, QRgb* out) {
  constexpr int shift = kWeightBits + 8;
  constexpr std::uint32_t half = 1u << (shift - 1);
  // Bytes of a pixel in memory order: blue, green, red, alpha on little-endian machines.
  constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
  constexpr int redAt = littleEndian ? 2 : 1, greenAt = littleEndian ? 1 : 2, blueAt = littleEndian ? 0 : 3;
  for (int x = 0; x < columns; ++x) {
    const Span& span = axis.spans[std::size_t(firstColumn + x)];
    const std::uint32_t* weight = axis.weights.data() + span.weightsAt;
    const std::uint32_t* pixel = blended.data() + std::size_t(span.first) * 4;
    std::uint32_t r = 0, g = 0, b = 0;
    for (int k = 0; k < span.count; ++k, pixel += 4) {
      const std::uint32_t w = weight[k];
      r += w * pixel[redAt];
      g += w * pixel[greenAt];
      b += w * pixel[blueAt];
    }
    out[x] = qRgb(int((r + half) >> shift), int((g + half) >> shift), int((b + half) >> shift));
  }
}

QImage asRgb32(const QImage& src) {
  return src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void stretchAreaAverage(QImage& dst, const QRect& dstRect, const QImage& src) {
  const QRect visible = dstRect.intersected(dst.rect());
  if (visible.isEmpty() || src.isNull()) return;
  const QImage source = asRgb32(src);
  if (dstRect.size() == source.size()) {
    copyPixels(dst, dstRect.x(), dstRect.y(), source.width(), source.height(), source);
    return;
  }

  const Axis horizontal = coverage(source.width(), dstRect.width());
  const Axis vertical = coverage(source.height(), dstRect.height());
  std::vector<std::uint32_t> blended(std::size_t(source.width()) * 4);
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const Span& span = vertical.spans[std::size_t(y - dstRect.top())];
    blendRows(source, span, vertical.weights.data() + span.weightsAt, blended);
    stretchRow(blended, horizontal, visible.left() - dstRect.left(), visible.width(),
               reinterpret_cast<QRgb*>(dst.scanLine(y)) + visible.left());
  }
}

void copyPixels(QImage& dst, int x, int y, int w, int h, const QImage& src) {
  const QRect target = QRect(x, y, std::min(w, src.width()), std::min(h, src.height())).intersected(dst.rect());
  if (target.isEmpty()) return;
  const QImage source = asRgb32(src);
  const int fromX = target.left() - x, fromY = target.top() - y;
  const auto bytes = std::size_t(target.width()) * sizeof(QRgb);
  for (int row = 0; row < target.height(); ++row) {
    std::memcpy(reinterpret_cast<QRgb*>(dst.scanLine(target.top() + row)) + target.left(),
                reinterpret_cast<const QRgb*>(source.constScanLine(fromY + row)) + fromX, bytes);
  }
}
