/*
 * Turns 8-bit Y'CbCr planes into RGB888 rows. ycbcrMatrix maps an H.273 matrix code to two luma
 * weights and a range, and convertRows derives fixed-point weights from that matrix once per call,
 * then fills a band row by row, picking each pixel's chroma sample by shifting its coordinates.
 * The caller chooses the first source row and the count, so a picture is converted one band at a
 * time.
 */
#include "platform/YCbCrRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixed point: the weights times 2^16, so a row costs integer work only.
constexpr int kShift = 16;
// Added before the shift so a value rounds to nearest instead of truncating.
constexpr int kHalf = 1 << (kShift - 1);

struct Weights {
  int luma, crToRed, cbToGreen, crToGreen, cbToBlue;  // in fixed point
  int lumaOffset;
};

// Green's weights go through kg = 1 - kr - kb: for BT.601, kg = 0.587 and crToGreen = -2 * 0.299 *
// 0.701 / 0.587, about -0.714 at full range. Limited range stretches luma's 219 steps and chroma's
// 224 to 255, after luma's offset of 16 is taken off.
Weights weightsOf(const YCbCrMatrix& m) {
  const double kg = 1 - m.kr - m.kb;
  const double lumaScale = m.fullRange ? 1.0 : 255.0 / 219.0, chromaScale = m.fullRange ? 1.0 : 255.0 / 224.0;
  const auto fixed = [](double value) { return int(std::lround(value * (1 << kShift))); };
  return {fixed(lumaScale),
          fixed(chromaScale * 2 * (1 - m.kr)),
          fixed(-chromaScale * 2 * m.kb * (1 - m.kb) / kg),
          fixed(-chromaScale * 2 * m.kr * (1 - m.kr) / kg),
          fixed(chromaScale * 2 * (1 - m.kb)),
          m.fullRange ? 0 : 16};
}

std::uint8_t clamped(int fixedValue) { return std::uint8_t(std::clamp((fixedValue + kHalf) >> kShift, 0, 255)); }

}  // namespace

// Codes 9 and 10 share one pair of weights, and every code not listed, unknown ones included,
// falls to the default pair.
std::optional<YCbCrMatrix> ycbcrMatrix(int code, bool fullRange) {
  switch (code) {
    case 1: return YCbCrMatrix{0.2126, 0.0722, fullRange};
    case 7: return YCbCrMatrix{0.212, 0.087, fullRange};
    case 9:
    case 10: return YCbCrMatrix{0.2627, 0.0593, fullRange};
    case 0:
    case 8:
    case 12:
    case 13:
    case 14: return std::nullopt;
    default: return YCbCrMatrix{0.299, 0.114, fullRange};
  }
}

void convertRows(const YCbCrPlanes& planes, const YCbCrMatrix& matrix, int first, int count, QImage& band) {
  const Weights w = weightsOf(matrix);
  for (int row = 0; row < count; ++row) {
    const int y = first + row;
    const std::uint8_t* luma = planes.y + std::ptrdiff_t(y) * planes.yStride;
    std::uint8_t* out = band.scanLine(row);
    // Grey picture: all three channels take the same scaled luma.
    if (!planes.cb) {
      for (int x = 0; x < planes.width; ++x, out += 3) out[0] = out[1] = out[2] = clamped((luma[x] - w.lumaOffset) * w.luma);
      continue;
    }
    // Chroma rows follow luma rows shifted down: with chromaShiftDown 1, luma rows 6 and 7 both
    // read chroma row 3.
    const std::uint8_t* cb = planes.cb + std::ptrdiff_t(y >> planes.chromaShiftDown) * planes.cbStride;
    const std::uint8_t* cr = planes.cr + std::ptrdiff_t(y >> planes.chromaShiftDown) * planes.crStride;
    for (int x = 0; x < planes.width; ++x, out += 3) {
      const int l = (luma[x] - w.lumaOffset) * w.luma;
      // Chroma is centred on 128, so b and r run from -128 to 127.
      const int b = cb[x >> planes.chromaShiftAcross] - 128, r = cr[x >> planes.chromaShiftAcross] - 128;
      out[0] = clamped(l + w.crToRed * r);
      out[1] = clamped(l + w.cbToGreen * b + w.crToGreen * r);
      out[2] = clamped(l + w.cbToBlue * b);
    }
  }
}
