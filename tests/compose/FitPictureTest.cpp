/*
 * Tests FitPicture, which draws a source box's picture into a destination box, scaled to fit and
 * centred, with the destination's background left around it. Boxes builds a black cell-sized
 * destination and an autoSize source whose 8x8 white pixels stand for a picture of some other
 * natural size, so the drawn rectangle follows the natural size. whiteRect then finds where the
 * picture landed. Worked cases pin exact rectangles, a sweep checks edges, aspect and centring
 * over many sizes, and the last tests cover the -1 failures and clearing before each draw.
 */
#include "engine/compose/PicResizeAPI.h"

#include "platform/VbColor.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every pixel outside the drawn picture is expected to equal kBlack, and only kWhite pixels count
// as picture, so the two must differ.
const QRgb kBlack = rgbFromVbColor(vb_colors::Black);
const QRgb kWhite = qRgb(255, 255, 255);

// A source box as cell placement fills it: its scale size is the picture's natural size, its
// pixels a small white stand-in, the way a reduced decode stands in for the full picture.
struct Boxes {
  PictureBox destination{QStringLiteral("PicThumSrc"), kBlack};
  PictureBox source{QStringLiteral("PicOrigin"), rgbFromVbColor(vb_colors::LightCyan), /*autoSize=*/true};

  // The scale comes from natural, not from the 8x8 pixels, so whatever the scale, the drawn area
  // is uniformly white and its bounds can be measured exactly.
  Boxes(QSize cell, QSize natural) {
    destination.move(0, 0, cell.width(), cell.height());
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(kWhite);
    source.setPicture(Picture{pixels, natural});
  }
};

// The bounding box of the white pixels.
QRect whiteRect(const QImage& image) {
  // The box starts inverted (left at the width, right at -1), so the first white pixel sets all
  // four sides; right still below 0 afterwards means no white pixel was found.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    // This reads each scanline as QRgb values, so it assumes a 32-bit image format.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] != kWhite) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // The two-corner QRect constructor is inclusive, so the width is right - left + 1.
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// drawn is the expected inclusive bounding box of the white pixels in the cell.
struct FitCase {
  const char* name;
  QSize source, destination;
  QRect drawn;
};

class FitPictureCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureCases, DrawsTheRoundedRectangleOnBlack) {
  const FitCase& c = GetParam();
  Boxes boxes(c.destination, c.source);
  ASSERT_EQ(FitPicture(boxes.destination, boxes.source), 0);
  EXPECT_EQ(whiteRect(boxes.destination.image()), c.drawn);
  // Blacking out the drawn rectangle in a copy leaves only the bands, which must all still be the
  // background.
  QImage rest = boxes.destination.image().copy();
  for (int y = c.drawn.top(); y <= c.drawn.bottom(); ++y)
    for (int x = c.drawn.left(); x <= c.drawn.right(); ++x) rest.setPixel(x, y, kBlack);
  EXPECT_TRUE(isFilledWith(rest, kBlack)) << "the bands keep the background";
}

// TallIntoWide: the scale is min(320/600, 240/800) = 0.3, which gives 180x240 and a left edge of
// (320-180)/2 = 70. Enlarged: min(3.2, 4.8) = 3.2 gives 320x160 at top (240-160)/2 = 40.
// SameAspect: 0.3125 scales 1024x768 exactly to the full 320x240.
INSTANTIATE_TEST_SUITE_P(
    Worked, FitPictureCases,
    ::testing::Values(FitCase{"TallIntoWide", {600, 800}, {320, 240}, QRect(70, 0, 180, 240)},
                      FitCase{"Enlarged", {100, 50}, {320, 240}, QRect(0, 40, 320, 160)},
                      // 40.125 rounds to 40 and 159.75 to 160.
                      FitCase{"HalfwayRounding", {640, 480}, {213, 240}, QRect(0, 40, 213, 160)},
                      FitCase{"SameAspect", {1024, 768}, {320, 240}, QRect(0, 0, 320, 240)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every source and cell size: the picture touches two opposite edges, keeps its aspect to within
// the rounding, and is centred to within a pixel.
TEST(FitPictureSweep, TouchesTwoOppositeEdgesAndIsCentred) {
  // Sizes run from 1 to 4000, so ratios as extreme as 4000x1 into 240x1 are covered.
  const int sizes[] = {1, 2, 3, 7, 35, 50, 101, 213, 240, 333, 640, 1001, 4000};
  const int cells[] = {1, 2, 3, 35, 50, 101, 213, 240};
  for (int sw : sizes)
    for (int sh : sizes)
      for (int dw : cells)
        for (int dh : cells) {
          Boxes boxes({dw, dh}, {sw, sh});
          ASSERT_EQ(FitPicture(boxes.destination, boxes.source), 0);
          const QRect r = whiteRect(boxes.destination.image());
          const QString where = QStringLiteral("%1x%2 into %3x%4").arg(sw).arg(sh).arg(dw).arg(dh);
          const double scale = std::min(double(dw) / sw, double(dh) / sh);
          // For example, 1x4000 into 1x1 has a scale of 1/4000, so its width is 0.00025 and rounds
          // to zero pixels.
          if (r.isEmpty()) {  // a sliver that rounds to nothing
            EXPECT_LE(std::min(sw, sh) * scale, 0.5 + 1e-3) << where.toStdString();
            continue;
          }
          const bool spansWidth = r.left() == 0 && r.width() == dw;
          const bool spansHeight = r.top() == 0 && r.height() == dh;
          EXPECT_TRUE(spansWidth || spansHeight) << where.toStdString();
          // The left margin is r.left() and the right margin is dw - r.right() - 1; centring
          // allows them to differ by one pixel, which an odd leftover forces.
          EXPECT_LE(std::abs(r.left() - (dw - r.right() - 1)), 1) << where.toStdString();
          EXPECT_LE(std::abs(r.top() - (dh - r.bottom() - 1)), 1) << where.toStdString();
          // Half a pixel allows rounding to the nearest pixel, and the 1e-3 absorbs floating-point
          // error in sw * scale.
          EXPECT_LE(std::abs(r.width() - sw * scale), 0.5 + 1e-3) << where.toStdString();
          EXPECT_LE(std::abs(r.height() - sh * scale), 0.5 + 1e-3) << where.toStdString();
        }
}

TEST(FitPicture, ZeroSizedDestinationDrawsNothing) {
  for (QSize cell : {QSize(0, 240), QSize(320, 0), QSize(0, 0)}) {
    Boxes boxes(cell, {640, 480});
    EXPECT_EQ(FitPicture(boxes.destination, boxes.source), -1);
    EXPECT_EQ(whiteRect(boxes.destination.image()), QRect());
  }
}

// The destination is filled with a marker colour first; finding it intact after the -1 shows that
// the check on the source comes before any clearing.
TEST(FitPicture, EmptySourceFailsBeforeClearing) {
  Boxes boxes({20, 10}, {640, 480});
  PictureBox empty(QStringLiteral("PicOrigin"), rgbFromVbColor(vb_colors::LightCyan), true);
  boxes.destination.imageForDrawing().fill(qRgb(200, 0, 0));
  EXPECT_EQ(FitPicture(boxes.destination, empty), -1);
  EXPECT_TRUE(isFilledWith(boxes.destination.image(), qRgb(200, 0, 0)));
}

TEST(FitPicture, ClearsFirstSoARepeatGivesTheSameResult) {
  PictureBox destination(QStringLiteral("PicThumSrc"), kBlack);
  destination.move(0, 0, 64, 48);
  PictureBox source(QStringLiteral("PicOrigin"), rgbFromVbColor(vb_colors::LightCyan), true);
  // A 30x60 source into 64x48 scales by min(64/30, 48/60) = 0.8 to 24x48, leaving a left band of
  // (64-24)/2 = 20 columns.
  source.setPicture(Picture::fromImage(noiseImage({30, 60}, 9)));
  destination.imageForDrawing().fill(Qt::white);
  ASSERT_EQ(FitPicture(destination, source), 0);
  const QImage first = destination.image().copy();
  // Those 20 columns were white before the call, so finding them black proves the destination was
  // cleared to its background rather than drawn over.
  EXPECT_TRUE(isFilledWith(first.copy(0, 0, 20, 48), kBlack));
  ASSERT_EQ(FitPicture(destination, source), 0);
  EXPECT_EQ(destination.image(), first);
}
