/*
 * Checks that feeding a stored picture to StreamedReduction one row at a time gives exactly the
 * pixels of turning the whole picture upright and then area-averaging it once. Each case runs a
 * noise picture through both paths and compares them, for every orientation value 1 to 8 and for a
 * few edge sizes.
 */
#include "platform/StreamedReduction.h"

#include "platform/Orientation.h"
#include "platform/Resample.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

struct ReductionCase {
  const char* name;
  // Both sizes are width by height; for orientations 5 to 8 the reduced size has its axes swapped,
  // so 203 × 151 stored reduces to 45 × 61.
  QSize stored, reduced;  // reduced upright
  int orientation;
};

QImage wholeThenReduced(const QImage& stored, int orientation, QSize reduced) {
  QImage dst(reduced, QImage::Format_RGB32);
  // The reference path turns the whole picture upright first, then averages it into the full
  // destination rectangle.
  stretchAreaAverage(dst, dst.rect(), orientation::upright(stored, orientation));
  return dst;
}

class StreamedReductionOf : public ::testing::TestWithParam<ReductionCase> {};

}  // namespace

// Row by row, whatever the turn, the sums and their rounding are those of the whole picture.
TEST_P(StreamedReductionOf, EqualsTheReductionOfTheWholeUprightPicture) {
  const ReductionCase& c = GetParam();
  // Converting to RGB32 makes each scanline a run of QRgb, which the cast in the row loop relies
  // on.
  const QImage stored = noiseImage(c.stored, 7).convertToFormat(QImage::Format_RGB32);
  StreamedReduction reduction(c.stored, c.orientation, c.reduced);
  // Rows go in stored order, top to bottom, and the result is read only after the last one.
  for (int y = 0; y < stored.height(); ++y) reduction.addRow(reinterpret_cast<const QRgb*>(stored.constScanLine(y)));
  EXPECT_EQ(reduction.result(), wholeThenReduced(stored, c.orientation, c.reduced));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, StreamedReductionOf,
    ::testing::Values(ReductionCase{"Upright", {203, 151}, {61, 45}, 1}, ReductionCase{"Mirrored", {203, 151}, {61, 45}, 2},
                      ReductionCase{"HalfTurn", {203, 151}, {61, 45}, 3}, ReductionCase{"Flipped", {203, 151}, {61, 45}, 4},
                      ReductionCase{"Transposed", {203, 151}, {45, 61}, 5}, ReductionCase{"QuarterTurn", {203, 151}, {45, 61}, 6},
                      ReductionCase{"Transversed", {203, 151}, {45, 61}, 7},
                      ReductionCase{"QuarterTurnBack", {203, 151}, {45, 61}, 8},
                      ReductionCase{"OneAxisKept", {120, 90}, {120, 31}, 1}, ReductionCase{"ToOnePixel", {97, 13}, {1, 1}, 6},
                      ReductionCase{"NotReducedAtAll", {40, 30}, {40, 30}, 3},
                      ReductionCase{"ThinStrip", {1001, 17}, {126, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });
