/*
 * Tests the area-averaging stretch and the pixel copy against worked values and a slow
 * double-precision reference. The parameterised suite stretches seeded noise through stretched()
 * and allows one level of difference per channel from referenceStretch at sizes that shrink,
 * enlarge, or do both at once. The fixed tests check exact coverage splits, flat colour kept at
 * every scale, clipping of the destination rectangle, and copyPixels clipped against both images.
 */
#include "platform/Resample.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Area averaging written the slow, obvious way in double precision: every destination pixel is
// the coverage-weighted mean of the source area it spans.
QImage referenceStretch(const QImage& src, QSize to) {
  QImage out(to, QImage::Format_RGB32);
  // Source pixels per destination pixel: three into two gives sx = 1.5, so destination x = 1 spans
  // source [1.5, 3).
  const double sx = double(src.width()) / to.width(), sy = double(src.height()) / to.height();
  for (int y = 0; y < to.height(); ++y) {
    for (int x = 0; x < to.width(); ++x) {
      double sum[3] = {0, 0, 0}, area = 0;
      const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      // Rows from floor(y0) to ceil(y1) touch the span; the min keeps a span ending at the last
      // edge from indexing one row past it.
      for (int j = int(y0); j < std::min(src.height(), int(std::ceil(y1))); ++j) {
        // Overlap of source row j with [y0, y1): a fraction at either end of the span and 1 inside
        // it.
        const double h = std::min(y1, j + 1.0) - std::max(y0, double(j));
        for (int i = int(x0); i < std::min(src.width(), int(std::ceil(x1))); ++i) {
          // Covered area of source pixel (i, j); with sx = 1.5 and x = 0, pixel 1 contributes w =
          // 0.5.
          const double w = (std::min(x1, i + 1.0) - std::max(x0, double(i))) * h;
          const QRgb p = src.pixel(i, j);
          sum[0] += w * qRed(p), sum[1] += w * qGreen(p), sum[2] += w * qBlue(p), area += w;
        }
      }
      // Dividing by the summed coverage gives the weighted mean of exactly the pixels visited;
      // lround then rounds halves away from zero.
      out.setPixel(x, y, qRgb(int(std::lround(sum[0] / area)), int(std::lround(sum[1] / area)),
                              int(std::lround(sum[2] / area))));
    }
  }
  return out;
}

// Compares red, green and blue only, walking a's size, so b must be at least as large as a.
int maxChannelDifference(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

QImage stretched(const QImage& src, QSize to) {
  QImage dst(to, QImage::Format_RGB32);
  // A black start means any pixel the stretch leaves unwritten differs from the reference.
  dst.fill(Qt::black);
  stretchAreaAverage(dst, dst.rect(), src);
  return dst;
}

}  // namespace

struct StretchCase {
  const char* name;
  QSize from, to;
};

class StretchMatchesExactAreaAverage : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchMatchesExactAreaAverage, WithinOneLevelOnNoise) {
  const QImage src = noiseImage(GetParam().from, 7);
  const QImage ours = stretched(src, GetParam().to);
  // One level covers the implementation's integer rounding against the double-precision mean.
  EXPECT_LE(maxChannelDifference(ours, referenceStretch(src, GetParam().to)), 1);
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x) ASSERT_EQ(qAlpha(ours.pixel(x, y)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StretchMatchesExactAreaAverage,
                         ::testing::Values(StretchCase{"ThreeIntoTwo", {3, 1}, {2, 1}},
                                           StretchCase{"PageIntoAnOddThird", {640, 480}, {213, 160}},
                                           StretchCase{"PhotoIntoACell", {500, 375}, {320, 240}},
                                           StretchCase{"OddIntoTiny", {101, 37}, {7, 5}},
                                           StretchCase{"EnlargedTwoWays", {100, 50}, {320, 160}},
                                           StretchCase{"EnlargedByUnevenFactors", {13, 9}, {40, 41}},
                                           StretchCase{"OnePixelSpread", {1, 1}, {5, 3}},
                                           StretchCase{"ShrunkAcrossEnlargedDown", {97, 1}, {10, 4}},
                                           StretchCase{"AlmostTheSameSize", {1000, 3}, {999, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StretchAreaAverage, SplitsPixelsByCoverage) {
  QImage src(3, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, qRgb(0, 0, 0));
  src.setPixel(1, 0, qRgb(90, 90, 90));
  src.setPixel(2, 0, qRgb(180, 180, 180));
  const QImage out = stretched(src, {2, 1});
  // [0, 1.5) holds all of pixel 0 and half of pixel 1; [1.5, 3) the other half and pixel 2.
  EXPECT_EQ(qRed(out.pixel(0, 0)), 30);
  // (90 × 0.5 + 180) / 1.5 = 150, as (0 + 90 × 0.5) / 1.5 = 30 for the first pixel.
  EXPECT_EQ(qRed(out.pixel(1, 0)), 150);
}

TEST(StretchAreaAverage, KeepsFlatColourExactAtEveryScale) {
  QImage src(37, 23, QImage::Format_RGB32);
  src.fill(qRgb(1, 128, 255));
  // One pixel, shrinks in both directions, and sizes that enlarge one axis while shrinking the
  // other.
  for (QSize to : {QSize(1, 1), QSize(5, 3), QSize(36, 22), QSize(300, 7), QSize(38, 200)})
    EXPECT_TRUE(isFilledWith(stretched(src, to), qRgb(1, 128, 255))) << to.width() << "x" << to.height();
}

TEST(StretchAreaAverage, ClipsToTheDestinationAndDrawsOnlyTheRectangle) {
  const QImage src = noiseImage({60, 40}, 3);
  const QImage whole = stretched(src, {30, 20});
  QImage dst(20, 15, QImage::Format_RGB32);
  dst.fill(qRgb(7, 7, 7));
  // The 30 × 20 rectangle starts 10 left and 5 above the destination, so only its lower-right 20 ×
  // 15 lands, matching that part of a whole 30 × 20 stretch.
  stretchAreaAverage(dst, QRect(-10, -5, 30, 20), src);
  EXPECT_EQ(dst, whole.copy(10, 5, 20, 15));

  QImage untouched(20, 15, QImage::Format_RGB32);
  untouched.fill(qRgb(7, 7, 7));
  // A zero-height rectangle draws nothing.
  stretchAreaAverage(untouched, QRect(5, 5, 4, 0), src);
  // This rectangle starts at x = 25, wholly right of the 20-wide destination.
  stretchAreaAverage(untouched, QRect(25, 0, 4, 4), src);
  EXPECT_TRUE(isFilledWith(untouched, qRgb(7, 7, 7)));
}

TEST(CopyPixels, CopiesTheTopLeftOfTheSourceClippedToBoth) {
  const QImage src = noiseImage({10, 8}, 5);
  QImage dst(12, 12, QImage::Format_RGB32);
  dst.fill(Qt::white);
  copyPixels(dst, 8, -2, 6, 6, src);  // 4 columns fit, the first 2 rows fall above
  // The 6 × 6 block at (8, -2) is clipped to columns 8 to 11 and rows 0 to 3, which receive source
  // columns 0 to 3 and rows 2 to 5.
  EXPECT_EQ(dst.copy(8, 0, 4, 4), src.copy(0, 2, 4, 4));
  // Everything left of column 8 stays white.
  EXPECT_TRUE(isFilledWith(dst.copy(0, 0, 8, 12), qRgb(255, 255, 255)));
  // Rows below the copied four stay white.
  EXPECT_TRUE(isFilledWith(dst.copy(8, 4, 4, 8), qRgb(255, 255, 255)));
}
