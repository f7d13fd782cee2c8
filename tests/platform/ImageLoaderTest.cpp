/*
 * Tests loadPicture on files written into the fixture's temporary folder. It covers JPEG
 * orientation and reduced-scale decoding, the jpeg_decoder size helpers, a reduced decode against
 * a full one through FitPicture, and alpha and opaque formats. It also covers embedded colour
 * profiles, size limits read from headers, oversized chunks, unreadable files, and GIF and BMP
 * files cut short. Pictures are encoded into memory with Qt. Their headers are then patched in
 * place, with crc32 and bigEndian32 keeping a PNG's chunks well formed. Each case writes the bytes
 * and then checks the ok, error, note and picture fields of the LoadResult.
 */
#include "platform/ImageLoader.h"

#include "engine/compose/PicResizeAPI.h"
#include "platform/JpegDecoder.h"
#include "platform/ReasonTexts.h"
#include "platform/VbColor.h"
#include "support/GifFiles.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Saves through a QBuffer into a byte array, so no file is needed; a failed save fails the test
// but still returns whatever bytes were written.
QByteArray encoded(const QImage& image, const char* format, int quality = 95) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format, quality));
  return bytes;
}

// Bitwise CRC-32 with the reflected polynomial 0xedb88320 and all-ones start and final inversion,
// as PNG uses over a chunk's type and data.
quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xffffffffu;
  for (char byte : bytes) {
    crc ^= quint8(byte);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only for a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG chunk lengths and CRCs are four big-endian bytes.
QByteArray bigEndian32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToBigEndian(value, bytes.data());
  return bytes;
}

class ImageLoader : public TempFolderTest {};

}  // namespace

class JpegOrientation : public ImageLoader, public ::testing::WithParamInterface<QuadrantTurn> {};

// Stored red, green / blue, white; each orientation must bring the picture upright, both at full
// size and reduced (where the reduction is chosen before the turn).
TEST_P(JpegOrientation, StandsUpright) {
  const QuadrantTurn& c = GetParam();
  const QString path = write(QStringLiteral("turned.jpg"), jpegWithOrientation(encoded(quadrantsImage({320, 160}), "JPEG"), c.orientation));
  // Exif orientations 5 to 8 swap the axes, so the 320 × 160 stored picture must come back as 160
  // × 320.
  const bool quarterTurn = c.orientation >= 5;
  // An invalid QSize asks for the full-size decode; 40 × 40 forces the reduced path.
  for (QSize fitInto : {QSize(), QSize(40, 40)}) {
    const LoadResult loaded = loadPicture(path, fitInto);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture.natural, quarterTurn ? QSize(160, 320) : QSize(320, 160));
    const QImage& p = loaded.picture.pixels;
    EXPECT_EQ(p.width() > p.height(), !quarterTurn);
    expectQuadrants(p, c, 24);
  }
}

INSTANTIATE_TEST_SUITE_P(AllEight, JpegOrientation,
                         ::testing::ValuesIn(quadrantTurns({1, 2, 3, 4, 5, 6, 7, 8})),
                         [](const auto& info) { return std::string(info.param.name); });

// stored is the encoded size, fitInto the cell, pixels the size the decode must produce.
struct ReductionCase {
  const char* name;
  QSize stored, fitInto, pixels;
};

class JpegReduction : public ImageLoader, public ::testing::WithParamInterface<ReductionCase> {};

TEST_P(JpegReduction, DecodesAtTheSmallestScaleThatCoversTheFit) {
  const ReductionCase& c = GetParam();
  const LoadResult loaded = loadPicture(write(QStringLiteral("r.jpg"), encoded(gradientImage(c.stored), "JPEG")), c.fitInto);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.picture.natural, c.stored);
  EXPECT_EQ(loaded.picture.pixels.size(), c.pixels);
  EXPECT_EQ(loaded.picture.pixels.format(), QImage::Format_RGB32);
}

// For example, 1000 × 750 fitted into 100 × 100 needs 100 × 75, and an eighth gives 125 × 94,
// which covers it. For 251 × 240 a quarter is 250 wide, one short, so a half is used. 1001 × 17
// into 126 × 100 needs 126 × 3, and an eighth rounds up to 126 × 3.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegReduction,
                         ::testing::Values(ReductionCase{"ToAnEighth", {1000, 750}, {100, 100}, {125, 94}},
                                           ReductionCase{"ToAHalf", {1000, 750}, {320, 240}, {500, 375}},
                                           ReductionCase{"ToAQuarterThatJustCovers", {1000, 750}, {250, 240}, {250, 188}},
                                           ReductionCase{"ToAHalfWhenAQuarterFallsShortByOne", {1000, 750}, {251, 240}, {500, 375}},
                                           ReductionCase{"NeverEnlarged", {1000, 750}, {2000, 2000}, {1000, 750}},
                                           ReductionCase{"FullSizeWithoutAFit", {1000, 750}, {}, {1000, 750}},
                                           ReductionCase{"ThinStripToAnEighthRoundedUp", {1001, 17}, {126, 100}, {126, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// 640 × 480 in 213 × 240 is limited by width: 480 × 213/640 = 159.75 rounds up to 160. The second
// argument of scaleDenominator is the size to reach: 4000 × 3000 at an eighth is 500 × 375, enough
// for 320 × 240 but one short of 501, so 4. 4001 rounds up to 501 at an eighth.
TEST(JpegScale, NeededSizeIsTheFittedSizeRoundedUp) {
  EXPECT_EQ(jpeg_decoder::neededSize({640, 480}, QSize(213, 240)), QSize(213, 160));
  EXPECT_EQ(jpeg_decoder::neededSize({600, 800}, QSize(320, 240)), QSize(180, 240));
  EXPECT_EQ(jpeg_decoder::neededSize({100, 50}, QSize(320, 240)), QSize(100, 50));
  EXPECT_EQ(jpeg_decoder::neededSize({4000, 3000}, {}), QSize(4000, 3000));
  EXPECT_EQ(jpeg_decoder::scaleDenominator({4000, 3000}, {320, 240}), 8);
  EXPECT_EQ(jpeg_decoder::scaleDenominator({4000, 3000}, {501, 240}), 4);
  EXPECT_EQ(jpeg_decoder::scaleDenominator({4001, 3000}, {501, 375}), 8);
  EXPECT_EQ(jpeg_decoder::scaleDenominator({100, 100}, {100, 1}), 1);
}

// A picture that is to cover its area (a filled cell) needs the larger of the two scales.
TEST(JpegScale, NeededSizeToCoverIsTheCoveringSizeRoundedUp) {
  // Covering takes the larger scale: 240/480 turns 640 × 480 into 320 × 240, and 320/600 turns 800
  // into 426.67, rounded up to 427. A smaller picture is never enlarged.
  EXPECT_EQ(jpeg_decoder::neededSize({640, 480}, DrawArea({213, 240}, true)), QSize(320, 240));
  EXPECT_EQ(jpeg_decoder::neededSize({600, 800}, DrawArea({320, 240}, true)), QSize(320, 427));
  EXPECT_EQ(jpeg_decoder::neededSize({100, 50}, DrawArea({320, 240}, true)), QSize(100, 50));
}

// The reduced decode must draw the same rectangle as the full one, with nearly the same pixels.
TEST_F(ImageLoader, ReducedDecodeFitsLikeAFullDecode) {
  // 1203 × 901 fitted to 213 wide is about 160 tall, leaving bands of about 40 rows above and
  // below in the 240-high cell.
  const QString path = write(QStringLiteral("big.jpg"), encoded(gradientImage({1203, 901}), "JPEG"));
  const QSize cell(213, 240);
  QImage drawn[2];
  for (int i = 0; i < 2; ++i) {
    const LoadResult loaded = loadPicture(path, i == 0 ? cell : QSize());
    ASSERT_TRUE(loaded.ok());
    PictureBox source(QStringLiteral("PicOrigin"), rgbFromVbColor(vb_colors::LightCyan), true);
    PictureBox destination(QStringLiteral("PicThumSrc"), rgbFromVbColor(vb_colors::Black));
    destination.move(0, 0, cell.width(), cell.height());
    source.setPicture(loaded.picture);
    // The test requires FitPicture to return 0 before reading the drawn image.
    ASSERT_EQ(FitPicture(destination, source), 0);
    drawn[i] = destination.image();
  }
  EXPECT_LT(drawn[0].width(), 1203);
  // The top 40 rows lie in the band above the picture and must stay the destination's black in
  // both decodes.
  EXPECT_TRUE(isFilledWith(drawn[0].copy(0, 0, 213, 40), 0));
  EXPECT_TRUE(isFilledWith(drawn[1].copy(0, 0, 213, 40), 0));
  EXPECT_LT(meanChannelDifference(drawn[0], drawn[1]), 1.0);
}

TEST_F(ImageLoader, AlphaKeepsItsChannelAndOpaqueIsRgb32) {
  // A fully transparent PNG must keep its alpha (premultiplied); the opaque PNG and BMP must come
  // back as RGB32.
  QImage clear(20, 10, QImage::Format_ARGB32);
  clear.fill(qRgba(0, 0, 0, 0));
  EXPECT_EQ(loadPicture(write(QStringLiteral("a.png"), encoded(clear, "PNG"))).picture.pixels.format(),
            QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(loadPicture(write(QStringLiteral("o.png"), encoded(noiseImage({20, 10}), "PNG"))).picture.pixels.format(),
            QImage::Format_RGB32);
  EXPECT_EQ(loadPicture(write(QStringLiteral("o.bmp"), encoded(noiseImage({20, 10}), "BMP"))).picture.pixels.format(),
            QImage::Format_RGB32);
}

struct ProfileCase {
  const char* name;
  QColorSpace::NamedColorSpace space;
  const char* format;
};

class EmbeddedProfile : public ImageLoader, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(EmbeddedProfile, IsConvertedToSrgb) {
  QImage tagged(16, 16, QImage::Format_RGB32);
  tagged.fill(qRgb(60, 150, 60));
  tagged.setColorSpace(QColorSpace(GetParam().space));
  const QRgb expected = tagged.convertedToColorSpace(QColorSpace::SRgb).pixel(8, 8);
  // If the profile changed nothing, a loader that ignored it would pass, so the expected colour
  // must differ by more than the tolerance.
  ASSERT_FALSE(nearColour(expected, qRgb(60, 150, 60), 4)) << "the profile must make a visible difference";

  const LoadResult loaded = loadPicture(write(QStringLiteral("p.") + GetParam().format, encoded(tagged, GetParam().format)), {8, 8});
  ASSERT_TRUE(loaded.ok());
  // The cell is 8 × 8 and the fill is uniform, so the centre pixel of whatever size comes back is
  // compared.
  EXPECT_TRUE(nearColour(loaded.picture.pixels.pixel(loaded.picture.pixels.width() / 2, loaded.picture.pixels.height() / 2), expected, 4));
}

INSTANTIATE_TEST_SUITE_P(Profiles, EmbeddedProfile,
                         ::testing::Values(ProfileCase{"AdobeRgbJpeg", QColorSpace::AdobeRgb, "jpg"},
                                           ProfileCase{"DisplayP3Jpeg", QColorSpace::DisplayP3, "jpg"},
                                           ProfileCase{"AdobeRgbPng", QColorSpace::AdobeRgb, "png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that declare more pixels than the budget are refused by their header, before a decoder
// allocates anything for them.
TEST_F(ImageLoader, RefusesDeclaredSizesBeyondTheBudget) {
  QByteArray jpeg = encoded(noiseImage({16, 16}), "JPEG");
  // After the SOF0 marker come a two-byte length and a one-byte precision, so height sits at +5
  // and width at +7.
  const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
  ASSERT_GT(sof, 0);
  qToBigEndian<quint16>(20000, jpeg.data() + sof + 5);  // height
  qToBigEndian<quint16>(20000, jpeg.data() + sof + 7);  // width
  EXPECT_TRUE(loadPicture(write(QStringLiteral("big.jpg"), jpeg), {320, 240}).error.contains(QStringLiteral("大きすぎ")));

  QByteArray png = encoded(noiseImage({16, 16}), "PNG");
  // After the 8-byte signature and IHDR's length and type, width is at 16 and height at 20. The
  // CRC at 29 covers the 17 bytes of type and data and is recomputed so the chunk stays well
  // formed.
  qToBigEndian<quint32>(20000, png.data() + 16);
  qToBigEndian<quint32>(20000, png.data() + 20);
  qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);  // IHDR type and data
  EXPECT_TRUE(loadPicture(write(QStringLiteral("big.png"), png), {320, 240}).error.contains(QStringLiteral("大きすぎ")));
}

TEST_F(ImageLoader, RefusesAChunkLongerThanTheFile) {
  const QByteArray png = encoded(noiseImage({16, 16}), "PNG");
  const QByteArray text = bigEndian32(0x40000000) + "tEXt" + "Comment\0";
  // 33 is the 8-byte signature plus the 25-byte IHDR chunk, so the tEXt chunk claiming 0x40000000
  // bytes follows IHDR directly; the error must name it.
  const LoadResult loaded = loadPicture(write(QStringLiteral("t.png"), png.left(33) + text + png.mid(33)));
  EXPECT_FALSE(loaded.ok());
  EXPECT_TRUE(loaded.error.contains(QStringLiteral("tEXt"))) << loaded.error.toStdString();

  const LoadResult truncated = loadPicture(write(QStringLiteral("cut.png"), png.left(png.size() - 40)));
  // A file merely cut short at its end must not be given the wording meant for a chunk longer than
  // the file.
  EXPECT_FALSE(truncated.error.contains(QStringLiteral("declares")));
}

TEST_F(ImageLoader, UnreadableFilesGiveAReason) {
  // Bytes that are no picture, a missing file, an empty file, and a JPEG cut to 20 bytes.
  for (const QString& path : {write(QStringLiteral("junk.png"), "not a picture"), temp.filePath(QStringLiteral("none.png")),
                              write(QStringLiteral("empty.jpg"), QByteArray()),
                              write(QStringLiteral("cut.jpg"), encoded(noiseImage({64, 64}), "JPEG").left(20))}) {
    const LoadResult loaded = loadPicture(path, {32, 32});
    EXPECT_FALSE(loaded.ok()) << path.toStdString();
    EXPECT_FALSE(loaded.error.isEmpty()) << path.toStdString();
  }
}

namespace {

struct CutWhole {
  const char* name;
  const char* fileName;
  QByteArray (*make)();
  // Maps the whole file's size to the number of bytes kept.
  qsizetype (*kept)(qsizetype size);
  // The format name passed to reason_texts::endsEarly for the expected note.
  const char* format;
  bool allPixelsThere;  // then it must be placed, with the note
};

class PictureReadWhole : public ImageLoader, public ::testing::WithParamInterface<CutWhole> {};

}  // namespace

// Qt's GIF and BMP readers take a file cut short as if it were whole: what they give is placed,
// never without the note that says the file ends early.
TEST_P(PictureReadWhole, CutShortIsNeverPlacedWithoutANote) {
  const CutWhole& c = GetParam();
  const QByteArray bytes = c.make();
  const LoadResult whole = loadPicture(write(QStringLiteral("whole-") + c.fileName, bytes), {8, 8});
  ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
  // A whole file is the baseline: any note on it would make the cut-file check meaningless.
  EXPECT_TRUE(whole.note.isEmpty()) << whole.note.toStdString();
  const LoadResult cut = loadPicture(write(c.fileName, bytes.left(c.kept(bytes.size()))), {8, 8});
  if (c.allPixelsThere) {
    ASSERT_TRUE(cut.ok()) << cut.error.toStdString();
  }
  // A cut file may be refused, but if it is placed it must carry the ends-early note for its
  // format.
  if (cut.ok())
    EXPECT_EQ(cut.note, reason_texts::endsEarly(QString::fromLatin1(c.format)));
  else
    EXPECT_FALSE(cut.error.isEmpty());
}

// Dropping only a GIF's last byte leaves all its pixel data, so that file must load; halved files
// may load or be refused.
INSTANTIATE_TEST_SUITE_P(
    Cuts, PictureReadWhole,
    ::testing::Values(CutWhole{"GifWithoutItsTrailer", "a.gif", smallGif, [](qsizetype size) { return size - 1; }, "GIF", true},
                      CutWhole{"GifCutInHalf", "a.gif", smallGif, [](qsizetype size) { return size / 2; }, "GIF", false},
                      CutWhole{"BmpCutInHalf", "a.bmp", [] { return encoded(noiseImage({32, 32}), "BMP"); },
                               [](qsizetype size) { return size / 2; }, "BMP", false}),
    [](const auto& info) { return std::string(info.param.name); });
