#include "platform/FrameSpread.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kGrid = 32;
// Below this, the picture is a flat colour to the eye (with a codec's noise on it).
constexpr int kUniformSpread = 24;

}  // namespace

int lumaSpread(const QImage& frame) {
  if (frame.isNull()) return 0;
  std::vector<int> lumas;
  lumas.reserve(kGrid * kGrid);
  for (int row = 0; row < kGrid; ++row)
    for (int column = 0; column < kGrid; ++column) {
      const QRgb pixel = frame.pixel((2 * column + 1) * frame.width() / (2 * kGrid), (2 * row + 1) * frame.height() / (2 * kGrid));
      lumas.push_back((299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000);
    }
  std::sort(lumas.begin(), lumas.end());
  const std::size_t twentieth = lumas.size() / 20;
  return lumas[lumas.size() - 1 - twentieth] - lumas[twentieth];
}

bool nearlyUniform(const QImage& frame) { return lumaSpread(frame) < kUniformSpread; }
