#include "platform/StreamedReduction.h"

#include <algorithm>
#include <tuple>
#include <utility>

using area_weights::Span;

StreamedReduction::Turn StreamedReduction::turnOf(int orientation) {
  switch (orientation) {
    case 2: return {false, true, false};
    case 3: return {false, true, true};
    case 4: return {false, false, true};
    case 5: return {true, false, false};
    case 6: return {true, false, true};
    case 7: return {true, true, true};
    case 8: return {true, true, false};
    default: return {false, false, false};
  }
}

StreamedReduction::StreamedReduction(QSize stored, int orientation, QSize reduced, bool keepsAlpha)
    : turn_(turnOf(orientation)),
      stored_(stored),
      keepsAlpha_(keepsAlpha),
      result_(reduced, keepsAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) {
  const QSize reducedStored = turn_.swapsAxes ? reduced.transposed() : reduced;
  along_ = area_weights::coverage(stored.width(), reducedStored.width());
  across_ = area_weights::coverage(stored.height(), reducedStored.height());
  for (const Span& span : across_.spans) rowsToCome_.push_back(span.count);
  if (turn_.swapsAxes) alongSums_.resize(along_.spans.size() * 4);
  result_.fill(0u);
}

// With the axes swapped, the first pass sums along the stored row: one value a byte for every
// destination pixel of the column the row makes.
void StreamedReduction::sumAlong(const QRgb* row) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
  for (std::size_t line = 0; line < along_.spans.size(); ++line) {
    const Span& span = along_.spans[line];
    const std::uint32_t* weight = along_.weights.data() + span.weightsAt;
    std::uint32_t* sums = alongSums_.data() + line * 4;
    std::fill(sums, sums + 4, 0u);
    for (int k = 0; k < span.count; ++k) {
      const std::uint8_t* pixel = bytes + std::size_t(span.first + k) * 4;
      for (int c = 0; c < 4; ++c) sums[c] += weight[k] * pixel[c];
    }
    for (int c = 0; c < 4; ++c) sums[c] = area_weights::firstPass(sums[c]);
  }
}

// Sums of a line just opened, zero, in the memory of the line last finished: a large picture
// would otherwise have the system map and unmap a wide row's worth for every line.
std::vector<std::uint32_t> StreamedReduction::freshSums(std::size_t count) {
  std::vector<std::uint32_t> sums = std::move(spareSums_);
  sums.assign(count, 0u);
  return sums;
}

void StreamedReduction::addRow(const QRgb* row) {
  const int width = stored_.width();
  if (turn_.flipsAlong) {
    reversed_.assign(row, row + width);
    std::reverse(reversed_.begin(), reversed_.end());
    row = reversed_.data();
  }
  if (turn_.swapsAxes) sumAlong(row);
  const std::size_t valueCount = turn_.swapsAxes ? alongSums_.size() : std::size_t(width) * 4;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);

  // The row's place across, counted in the upright picture's order.
  const int first = turn_.flipsAcross ? stored_.height() - 1 - nextRow_ : nextRow_, last = first;
  ++nextRow_;

  const auto& spans = across_.spans;
  auto line = std::partition_point(spans.begin(), spans.end(), [first](const Span& s) { return s.first + s.count <= first; });
  for (; line != spans.end() && line->first <= last; ++line) {
    const int index = int(line - spans.begin());
    const int from = std::max(first, line->first) - line->first, to = std::min(last, line->first + line->count - 1) - line->first;
    std::uint32_t weight = 0;
    for (int k = from; k <= to; ++k) weight += across_.weights[std::size_t(line->weightsAt + k)];
    std::vector<std::uint32_t>& sums = openLines_[index];
    if (sums.empty()) sums = freshSums(valueCount);
    std::uint32_t* sum = sums.data();
    if (turn_.swapsAxes) {
      const std::uint32_t* value = alongSums_.data();
      for (std::size_t i = 0; i < valueCount; ++i) sum[i] += weight * value[i];
    } else {
      for (std::size_t i = 0; i < valueCount; ++i) sum[i] += weight * bytes[i];
    }
    rowsToCome_[std::size_t(index)] -= to - from + 1;
    if (rowsToCome_[std::size_t(index)] == 0) {
      finishLine(index, sums);
      spareSums_ = std::move(sums);
      openLines_.erase(index);
    }
  }
}

// A line across is complete: its second pass, into a row of the result, or with the axes
// swapped, the first pass across and then a column.
void StreamedReduction::finishLine(int line, std::vector<std::uint32_t>& sums) {
  if (!turn_.swapsAxes) {
    for (std::uint32_t& sum : sums) sum = area_weights::firstPass(sum);
    area_weights::stretchRow(sums, along_, 0, result_.width(), reinterpret_cast<QRgb*>(result_.scanLine(line)), keepsAlpha_);
    return;
  }
  using area_weights::secondPass;
  for (int y = 0; y < result_.height(); ++y) {
    const std::uint32_t* pixel = sums.data() + std::size_t(y) * 4;
    const int alpha = keepsAlpha_ ? secondPass(pixel[area_weights::kAlphaAt]) : 255;
    reinterpret_cast<QRgb*>(result_.scanLine(y))[line] = qRgba(secondPass(pixel[area_weights::kRedAt]),
                                                               secondPass(pixel[area_weights::kGreenAt]),
                                                               secondPass(pixel[area_weights::kBlueAt]), alpha);
  }
}
