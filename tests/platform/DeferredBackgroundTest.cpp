#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <cstring>

// A large canvas whose background is written only where it is drawn into or read, and whose
// rows, once taken, can be handed back: every reader must still see the page it would have seen
// with the background written at once.

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kRed = qRgb(220, 20, 20);

// Large enough that released rows really go back to the system.
const QSize kPage(1200, 1000);

bool rowIs(const uchar* row, int width, QRgb colour) {
  const auto* pixels = reinterpret_cast<const QRgb*>(row);
  for (int x = 0; x < width; ++x)
    if ((pixels[x] | 0xff000000u) != (colour | 0xff000000u)) return false;
  return true;
}

class DeferredBackground : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.deferBackground();
    canvas.move(0, 0, kPage.width(), kPage.height());
  }
  void paintRows(int top, int bottom) {
    const QRect band(0, top, kPage.width(), bottom - top);
    QImage& image = canvas.imageForDrawing(band);
    for (int y = top; y < bottom; ++y) std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), kPage.width(), kRed);
  }
  PictureBox canvas{QStringLiteral("Canvas"), kNavy};
};

}  // namespace

TEST_F(DeferredBackground, ReadsAsTheBackgroundWhereverNothingIsDrawn) {
  paintRows(100, 110);
  for (int y : {0, 99, 110, 999}) EXPECT_TRUE(rowIs(canvas.rowForReading(y), kPage.width(), kNavy)) << y;
  for (int y : {100, 109}) EXPECT_TRUE(rowIs(canvas.rowForReading(y), kPage.width(), kRed)) << y;
  const QImage& whole = canvas.image();
  EXPECT_EQ(whole.pixel(5, 5), kNavy | 0xff000000u);
  EXPECT_EQ(whole.pixel(5, 105), kRed | 0xff000000u);
  EXPECT_EQ(whole.pixel(kPage.width() - 1, kPage.height() - 1), kNavy | 0xff000000u);
}

TEST_F(DeferredBackground, ReleasedRowsReadAsTheBackgroundAndTheOthersKeepTheirPixels) {
  paintRows(0, 20);
  paintRows(500, 520);
  canvas.releaseRows(0, 300);
  EXPECT_TRUE(rowIs(canvas.rowForReading(10), kPage.width(), kNavy));
  const QImage& whole = canvas.image();
  EXPECT_EQ(whole.pixel(7, 10), kNavy | 0xff000000u);
  EXPECT_EQ(whole.pixel(7, 510), kRed | 0xff000000u);
}

TEST_F(DeferredBackground, ACopyTakenBeforeRowsAreReleasedKeepsItsPixels) {
  paintRows(0, 300);
  const QImage copy = canvas.image();
  canvas.releaseRows(0, 300);
  for (int y : {0, 150, 299}) EXPECT_TRUE(rowIs(copy.constScanLine(y), kPage.width(), kRed)) << y;
  EXPECT_EQ(canvas.image().pixel(3, 150), kNavy | 0xff000000u);
}

TEST_F(DeferredBackground, EveryClearStartsANewDrawing) {
  const auto first = canvas.drawingNumber();
  paintRows(0, 10);
  EXPECT_EQ(canvas.drawingNumber(), first);
  canvas.cls();
  EXPECT_NE(canvas.drawingNumber(), first);
  EXPECT_TRUE(rowIs(canvas.rowForReading(5), kPage.width(), kNavy));
}
