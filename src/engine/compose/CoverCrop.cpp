#include "engine/compose/CoverCrop.h"

#include "engine/compose/Saliency.h"
#include "engine/page/PageGeometry.h"
#include "platform/Resample.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Saliency is measured on a copy no longer than this on either side: enough for the shape of a
// subject, cheap for every cell of a page.
constexpr int kMeasuredSide = 256;
// The share of the picture's whole saliency a window must hold beyond the centred one to be
// chosen over it, so that grain and compression noise leave a plain picture centred.
constexpr double kLeastGain = 0.01;

QImage measuredCopy(const QImage& pixels) {
  const QSize size = pixels.size().scaled(kMeasuredSide, kMeasuredSide, Qt::KeepAspectRatio);
  if (size.width() >= pixels.width() || size.isEmpty()) return pixels;
  QImage reduced(size, QImage::Format_RGB32);
  stretchAreaAverage(reduced, reduced.rect(), pixels);
  return reduced;
}

// The saliency of each column (across) or row of the picture, summed from the start: entry i is
// the sum of the first i.
std::vector<double> runningTotals(const QImage& measured, bool across) {
  const std::vector<float> weights = saliencyWeights(measured);
  const int width = measured.width(), height = measured.height();
  std::vector<double> totals(std::size_t(across ? width : height) + 1, 0.0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) totals[std::size_t(across ? x : y) + 1] += weights[std::size_t(y) * width + x];
  for (std::size_t i = 1; i < totals.size(); ++i) totals[i] += totals[i - 1];
  return totals;
}

// Where along the picture's `length` measured pixels a window of `window` of them starts to hold
// the most saliency; nullopt where the centred window holds as much as any, or hardly less. Of
// windows that hold the most, the nearest the centre.
std::optional<int> bestStart(const std::vector<double>& totals, int window) {
  const int length = int(totals.size()) - 1;
  if (window <= 0 || window >= length) return std::nullopt;
  const auto held = [&](int start) { return totals[std::size_t(start + window)] - totals[std::size_t(start)]; };
  const int centred = (length - window) / 2;
  int best = centred;
  for (int start = 0; start <= length - window; ++start) {
    const bool more = held(start) > held(best);
    const bool asMuchNearer = held(start) == held(best) && std::abs(start - centred) < std::abs(best - centred);
    if (more || asMuchNearer) best = start;
  }
  if (held(best) - held(centred) <= kLeastGain * totals.back()) return std::nullopt;
  return best;
}

}  // namespace

QRect coverCropRect(QSize areaSize, QSize natural, PageDesign::Crop crop, const QImage& pixels) {
  const QRect covered = page_geometry::coverRect(areaSize, natural);
  if (crop == PageDesign::Crop::Centre || covered.isEmpty() || pixels.isNull()) return covered;
  const bool across = covered.width() > areaSize.width();
  const int overhang = across ? covered.width() - areaSize.width() : covered.height() - areaSize.height();
  if (overhang <= 0) return covered;

  const QImage measured = measuredCopy(pixels);
  const std::vector<double> totals = runningTotals(measured, across);
  const int length = int(totals.size()) - 1;
  const int coveredLength = across ? covered.width() : covered.height();
  const int areaLength = across ? areaSize.width() : areaSize.height();
  const double scale = double(length) / coveredLength;  // measured pixels per drawn pixel
  const std::optional<int> start = bestStart(totals, int(std::lround(areaLength * scale)));
  if (!start) return covered;
  const int offset = std::clamp(-int(std::lround(*start / scale)), -overhang, 0);
  return across ? QRect(QPoint(offset, covered.y()), covered.size()) : QRect(QPoint(covered.x(), offset), covered.size());
}
