/*
 * Scales a picture by area averaging in two passes. blendRows collapses the source rows under one
 * destination row into one weighted row. area_weights::stretchRow then collapses that row across
 * into destination pixels. Both entry points convert the source to RGB32 first and clip to the
 * destination.
 */
#include "platform/Resample.h"

#include "platform/AreaWeights.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using area_weights::Axis;
using area_weights::Span;

// The source rows one destination row covers, blended with their weights: all four bytes of every
// pixel alike, one weight per row, so the inner loop is a plain multiply-add over contiguous
// bytes. Each source row is read once, or twice where it straddles two destination rows.
void blendRows(const QImage& src, const Span& span, const std::uint32_t* weights, std::vector<std::uint32_t>& out) {
  const std::size_t bytes = std::size_t(src.width()) * 4;
  // out is reused by the caller for every destination row, so it must start at zero each time.
  std::fill(out.begin(), out.end(), 0u);
  for (int k = 0; k < span.count; ++k) {
    const std::uint8_t* row = src.constScanLine(span.first + k);
    const std::uint32_t w = weights[k];
    std::uint32_t* sum = out.data();
    for (std::size_t i = 0; i < bytes; ++i) sum[i] += w * row[i];
  }
  for (std::uint32_t& value : out) value = area_weights::firstPass(value);
}

QImage asRgb32(const QImage& src) {
  return src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void stretchAreaAverage(QImage& dst, const QRect& dstRect, const QImage& src) {
  const QRect visible = dstRect.intersected(dst.rect());
  if (visible.isEmpty() || src.isNull()) return;
  const QImage source = asRgb32(src);
  // Same size: no weights are needed, and a plain copy gives the exact pixels.
  if (dstRect.size() == source.size()) {
    copyPixels(dst, dstRect.x(), dstRect.y(), source.width(), source.height(), source);
    return;
  }

  // Weights cover the whole dstRect, not only its visible part, so a pixel near a clipped edge
  // gets the same value it would unclipped. Only visible rows are blended, and stretchRow writes
  // only visible columns, starting at visible.left() - dstRect.left().
  const Axis horizontal = area_weights::coverage(source.width(), dstRect.width());
  const Axis vertical = area_weights::coverage(source.height(), dstRect.height());
  // One source row's worth of sums, four bytes per pixel, reused for each destination row.
  std::vector<std::uint32_t> blended(std::size_t(source.width()) * 4);
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const Span& span = vertical.spans[std::size_t(y - dstRect.top())];
    blendRows(source, span, vertical.weights.data() + span.weightsAt, blended);
    area_weights::stretchRow(blended, horizontal, visible.left() - dstRect.left(), visible.width(),
                             reinterpret_cast<QRgb*>(dst.scanLine(y)) + visible.left());
  }
}

void copyPixels(QImage& dst, int x, int y, int w, int h, const QImage& src) {
  // w and h are capped to src's size, then the rectangle is clipped to dst. fromX and fromY skip
  // the part cut off at a negative origin: x = -3 gives target.left() 0 and fromX 3.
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
