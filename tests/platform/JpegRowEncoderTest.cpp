/*
 * Checks JpegRowEncoder against encodeJpegBytes. Rows fed one scan line at a time through
 * encodeRow, in bands of several sizes, must give output byte for byte identical to encoding the
 * whole picture, and finish() after too few rows must fail.
 */
#include "platform/JpegRowEncoder.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

// A page encoded band by band must be the very file the whole page gives, however the bands fall
// against the encoder's 16-row blocks.

namespace {

struct Banding {
  const char* name;
  int bandRows;  // 0: the whole picture at once
  int dpi;
};

class BandedEncoding : public ::testing::TestWithParam<Banding> {};

}  // namespace

TEST_P(BandedEncoding, GivesTheBytesOfTheWholePicture) {
  // 203 x 117 is not a multiple of 16 either way (117 = 7 * 16 + 5), so the last block row is
  // partial under every banding.
  const QImage picture = noiseImage(QSize(203, 117), 7);
  const JpegBytes whole = encodeJpegBytes(picture, 83, GetParam().dpi);
  ASSERT_TRUE(whole.error.isEmpty()) << whole.error.toStdString();

  JpegRowEncoder encoder(picture.size(), 83, GetParam().dpi);
  // A band of 0 stands for the whole height in one pass.
  const int band = GetParam().bandRows > 0 ? GetParam().bandRows : picture.height();
  for (int top = 0; top < picture.height(); top += band) {
    for (int y = top; y < std::min(top + band, picture.height()); ++y) encoder.encodeRow(picture.constScanLine(y));
    // rowsEncoded counts the scan lines given so far: with seven-row bands it reads 7, 14 and so
    // on up to 112, then 117 after the short last band.
    EXPECT_EQ(encoder.rowsEncoded(), std::min(top + band, picture.height()));
  }
  const JpegBytes banded = encoder.finish();
  ASSERT_TRUE(banded.error.isEmpty()) << banded.error.toStdString();
  EXPECT_TRUE(banded.bytes == whole.bytes);
  EXPECT_EQ(QImage::fromData(banded.bytes).size(), picture.size());
}

INSTANTIATE_TEST_SUITE_P(Bands, BandedEncoding,
                         ::testing::Values(Banding{"RowByRow", 1, 0}, Banding{"SevenRows", 7, 0},
                                           Banding{"SixteenRows", 16, 0}, Banding{"WholeWithDensity", 0, 300}),
                         [](const ::testing::TestParamInfo<Banding>& info) { return std::string(info.param.name); });

TEST(RowEncoder, ReportsAPictureEndedBeforeItsLastRow) {
  const QImage picture = noiseImage(QSize(40, 40), 3);
  JpegRowEncoder encoder(picture.size(), 90, 0);
  // Only 20 of the 40 rows are given, so finish must report an error and return no bytes rather
  // than a shortened file.
  for (int y = 0; y < 20; ++y) encoder.encodeRow(picture.constScanLine(y));
  const JpegBytes bytes = encoder.finish();
  EXPECT_FALSE(bytes.error.isEmpty());
  EXPECT_TRUE(bytes.bytes.isEmpty());
}
