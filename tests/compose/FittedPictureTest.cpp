#include "engine/compose/FittedPicture.h"
#include "engine/compose/PicResizeAPI.h"
#include "support/TestImages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A picture reduced ahead to its drawn size must fit into the cell with exactly the pixels the
// full decode gives: sizes swept over odd ratios, both file kinds, enlargement and transparency.

namespace {

struct FitCase {
  const char* name;
  QSize picture;
  QSize cell;
  const char* format;
  bool transparent;
};

// The cell as cell placement draws it: the picture into the light cyan autoSize box, fitted into
// the black cell-sized box.
QImage fittedCell(const LoadResult& loaded, QSize cell) {
  PictureBox origin(QStringLiteral("PicOrigin"), qRgb(0x80, 0xFF, 0xFF), true);
  PictureBox scratch(QStringLiteral("PicThumSrc"), qRgb(0, 0, 0));
  scratch.move(0, 0, cell.width(), cell.height());
  origin.setPicture(loaded.picture);
  EXPECT_EQ(FitPicture(scratch, origin), 0);
  return scratch.image();
}

class FittedPicture : public ::testing::TestWithParam<FitCase> {};

}  // namespace

TEST_P(FittedPicture, FitsToTheSamePixelsAsTheFullDecode) {
  const FitCase& c = GetParam();
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("picture.") + QString::fromLatin1(c.format));
  QImage image = noiseImage(c.picture, 7);
  if (c.transparent) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, qRgba(10, 20, 30, 60));
  }
  ASSERT_TRUE(image.save(path));

  // The reference: a JPEG at the DCT scale its decoder takes for the cell, any other whole.
  const LoadResult full = loadPicture(path, QLatin1String(c.format) == QLatin1String("jpg") ? DrawArea(c.cell) : DrawArea());
  const LoadResult fitted = loadFittedPicture(path, c.cell);
  ASSERT_TRUE(fitted.ok()) << fitted.error.toStdString();
  EXPECT_EQ(fitted.picture.natural, full.picture.natural);
  const auto drawn = FittedRect(QSizeF(c.cell), QSizeF(full.picture.natural));
  ASSERT_TRUE(drawn);
  EXPECT_GE(fitted.picture.pixels.width(), std::min(drawn->width(), full.picture.pixels.width()));
  // Waiting in the prefetch queue, every picture larger than its cell holds only the cell's
  // pixels, transparent ones too.
  if (full.picture.pixels.width() > drawn->width()) {
    EXPECT_EQ(fitted.picture.pixels.size(), drawn->size());
  }
  EXPECT_TRUE(fittedCell(fitted, c.cell) == fittedCell(full, c.cell));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FittedPicture,
    ::testing::Values(FitCase{"WidePngIntoWideCell", {641, 397}, {320, 240}, "png", false},
                      FitCase{"TallPngIntoWideCell", {203, 517}, {107, 61}, "png", false},
                      FitCase{"JpegReducedByDecoderThenFitted", {1203, 803}, {150, 150}, "jpg", false},
                      FitCase{"OddCellThirds", {1000, 999}, {213, 240}, "png", false},
                      FitCase{"SmallerThanTheCellIsEnlarged", {50, 30}, {320, 240}, "png", false},
                      FitCase{"TransparentReducedOverTheBackground", {400, 300}, {100, 100}, "png", true},
                      FitCase{"TransparentOddRatio", {1001, 333}, {213, 240}, "png", true},
                      FitCase{"TransparentEnlarged", {40, 70}, {320, 240}, "png", true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });
