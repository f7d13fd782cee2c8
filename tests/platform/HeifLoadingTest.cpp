#include "platform/ImageLoader.h"

#include "platform/Orientation.h"
#include "platform/ReasonTexts.h"
#include "platform/Resample.h"
#include "support/HeifFiles.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"

#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {


class HeifLoading : public TempFolderTest {
 protected:
  // The picture encoded as asked, written as name; skips the test when this machine's libheif
  // cannot encode it.
  QString heif(const QString& name, const QImage& stored, const HeifEncoding& how) {
    QString error;
    const QByteArray bytes = encodeHeif(stored, how, &error);
    EXPECT_FALSE(bytes.isEmpty()) << "libheif could not encode " << name.toStdString() << ": " << error.toStdString();
    return write(name, bytes);
  }
};

class HeifTransforms : public HeifLoading, public ::testing::WithParamInterface<QuadrantTurn> {};

// The container's irot/imir turn the stored red, green / blue, white upright, once: an Exif
// block beside the image claiming a half turn is the coded picture's and must not turn it again.
TEST_P(HeifTransforms, AreAppliedOnceAtFullSizeAndFromTheThumbnail) {
  const QuadrantTurn& c = GetParam();
  HeifEncoding how;
  how.orientation = c.orientation;
  how.exifOrientation = 3;
  how.thumbnailBox = 80;
  const QString path = heif(QStringLiteral("turned.heic"), quadrantsImage({320, 160}), how);
  const bool quarterTurn = c.orientation >= 5;
  for (QSize fitInto : {QSize(), QSize(40, 40)}) {
    const LoadResult loaded = loadPicture(path, fitInto);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture.natural, quarterTurn ? QSize(160, 320) : QSize(320, 160));
    const QImage& p = loaded.picture.pixels;
    EXPECT_EQ(p.width() > p.height(), !quarterTurn);
    EXPECT_EQ(std::max(p.width(), p.height()), fitInto.isValid() ? 80 : 320) << "thumbnail used exactly when it covers";
    expectQuadrants(p, c, 32);
  }
}

// A thumbnail written without turns of its own shows the primary image, so it takes the primary
// image's: the same upright picture whichever of the two a cell's size calls for.
TEST_P(HeifTransforms, OfThePrimaryImageTurnAThumbnailThatHasNone) {
  const QuadrantTurn& c = GetParam();
  const QImage stored = quadrantsImage({320, 160});
  // The thumbnail is made of the pixels as stored, its turn left out.
  const QString path = heif(QStringLiteral("unturned-thumbnail.heic"), stored,
                            {.orientation = c.orientation, .thumbnailBox = 80, .thumbnailUnturned = true});
  for (QSize fitInto : {QSize(), QSize(40, 40)}) {
    const LoadResult loaded = loadPicture(path, fitInto);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    const QImage& p = loaded.picture.pixels;
    EXPECT_EQ(std::max(p.width(), p.height()), fitInto.isValid() ? 80 : 320) << "thumbnail used exactly when it covers";
    EXPECT_EQ(p.width() > p.height(), !orientation::swapsAxes(c.orientation));
    expectQuadrants(p, c, 32);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, HeifTransforms,
                         ::testing::ValuesIn(quadrantTurns({1, 2, 3, 4, 5, 6, 7, 8})),
                         [](const auto& info) { return std::string(info.param.name); });

struct ThumbnailCase {
  const char* name;
  QSize fitInto, pixels;
};

class HeifThumbnail : public HeifLoading, public ::testing::WithParamInterface<ThumbnailCase> {};

// A 640 × 480 photo with a 160 × 120 thumbnail: the thumbnail serves any cell it covers; for any
// other the full picture is decoded and reduced to the smallest size that covers the cell.
TEST_P(HeifThumbnail, IsDecodedOnlyWhenItCoversTheCell) {
  HeifEncoding how;
  how.thumbnailBox = 160;
  const LoadResult loaded = loadPicture(heif(QStringLiteral("t.heic"), gradientImage({640, 480}), how), GetParam().fitInto);
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(loaded.picture.natural, QSize(640, 480));
  EXPECT_EQ(loaded.picture.pixels.size(), GetParam().pixels);
  EXPECT_LT(meanChannelDifference(loaded.picture.pixels, gradientImage({640, 480}).scaled(GetParam().pixels)), 4.0);
}

INSTANTIATE_TEST_SUITE_P(Cells, HeifThumbnail,
                         ::testing::Values(ThumbnailCase{"SmallCell", {100, 100}, {160, 120}},
                                           ThumbnailCase{"CellTheThumbnailJustCovers", {160, 120}, {160, 120}},
                                           ThumbnailCase{"CellOnePixelWider", {161, 240}, {161, 121}},
                                           ThumbnailCase{"NoCell", {}, {640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlanesCase {
  const char* name;
  const char* file;
  HeifEncoding how;
  QImage::Format source;
};

class HeifReducedFromPlanes : public HeifLoading, public ::testing::WithParamInterface<PlanesCase> {};

// A full picture drawn smaller is reduced from the decoder's own planes (8 bits, no alpha), or
// from libheif's RGB otherwise: either way the very picture a whole decode reduced would give,
// within a step of rounding, turned as the container says. Saturated colours, where a wrong
// range or chroma placement shows.
TEST_P(HeifReducedFromPlanes, IsTheWholeDecodeReduced) {
  const PlanesCase& c = GetParam();
  const QString path = heif(QString::fromLatin1(c.file), quadrantsImage({300, 200}).convertToFormat(c.source), c.how);
  const LoadResult whole = loadPicture(path);
  ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
  const QSize cell(61, 61);
  const LoadResult reduced = loadPicture(path, cell);
  ASSERT_TRUE(reduced.ok()) << reduced.error.toStdString();
  EXPECT_EQ(reduced.picture.natural, whole.picture.natural);
  const QImage& pixels = reduced.picture.pixels;
  ASSERT_LT(pixels.width(), whole.picture.natural.width()) << "reduced while decoded";
  QImage expected(pixels.size(), QImage::Format_RGB32);
  stretchAreaAverage(expected, expected.rect(), whole.picture.pixels);
  EXPECT_LT(meanChannelDifference(pixels.convertToFormat(QImage::Format_RGB32), expected), 0.6);
  for (int y = 0; y < pixels.height(); y += 7)
    for (int x = 0; x < pixels.width(); x += 7) ASSERT_TRUE(nearColour(pixels.pixel(x, y), expected.pixel(x, y), 2)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HeifReducedFromPlanes,
    ::testing::Values(PlanesCase{"Heic", "a.heic", {}, QImage::Format_RGB32},
                      PlanesCase{"HeicTurned", "c.heic", {.orientation = 6}, QImage::Format_RGB32},
                      PlanesCase{"HeicLimitedRange", "d.heic", {.limitedRange = true}, QImage::Format_RGB32},
                      PlanesCase{"Avif", "e.avif", {.codec = HeifEncoding::Codec::Av1}, QImage::Format_RGB32},
                      PlanesCase{"TenBitHeic", "f.heic", {.bitDepth = 10}, QImage::Format_RGB32},
                      PlanesCase{"AvifWithAlpha", "g.avif", {.codec = HeifEncoding::Codec::Av1}, QImage::Format_ARGB32}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
  const char* name;
  const char* file;
  HeifEncoding how;
};

class HeifColours : public HeifLoading, public ::testing::WithParamInterface<ColourCase> {};

// Smooth colours come back within the codec's loss of the source, whatever the bit depth or
// codec; an AVIF needs libheif's aom encoder, which Debian 12's libheif has.
TEST_P(HeifColours, ComeBackCloseToTheSource) {
  const QImage source = gradientImage({256, 192});
  const LoadResult loaded = loadPicture(heif(QString::fromLatin1(GetParam().file), source, GetParam().how));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(loaded.picture.pixels.format(), QImage::Format_RGB32);
  EXPECT_LT(meanChannelDifference(loaded.picture.pixels, source), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeifColours,
                         ::testing::Values(ColourCase{"EightBitHeic", "8.heic", {}},
                                           ColourCase{"TenBitHeic", "10.heic", {.bitDepth = 10}},
                                           ColourCase{"EightBitAvif", "8.avif", {.codec = HeifEncoding::Codec::Av1}},
                                           ColourCase{"TenBitAvif", "10.avif", {.codec = HeifEncoding::Codec::Av1, .bitDepth = 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A profile other than sRGB is converted as for a JPEG: an ICC profile, or the nclx code points.
TEST_F(HeifLoading, ColourProfilesAreConvertedToSrgb) {
  struct {
    const char* name;
    QColorSpace space;
    HeifEncoding how;
  } cases[] = {{"AdobeRgbIcc", QColorSpace(QColorSpace::AdobeRgb), {.icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile()}},
               {"DisplayP3Nclx", QColorSpace(QColorSpace::DisplayP3), {.nclxPrimaries = 12}}};
  for (const auto& c : cases) {
    QImage tagged(64, 64, QImage::Format_RGB32);
    tagged.fill(qRgb(60, 150, 60));
    tagged.setColorSpace(c.space);
    const QRgb expected = tagged.convertedToColorSpace(QColorSpace::SRgb).pixel(8, 8);
    ASSERT_FALSE(nearColour(expected, qRgb(60, 150, 60), 4)) << "the profile must make a visible difference";
    const LoadResult loaded = loadPicture(heif(QStringLiteral("p.heic"), tagged, c.how));
    ASSERT_TRUE(loaded.ok()) << c.name;
    EXPECT_TRUE(nearColour(loaded.picture.pixels.pixel(32, 32), expected, 4))
        << c.name << ": " << std::hex << loaded.picture.pixels.pixel(32, 32) << " against " << expected;
  }
}

TEST_F(HeifLoading, AlphaIsKeptAsForPng) {
  QImage stored(64, 32, QImage::Format_ARGB32);
  stored.fill(Qt::transparent);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) stored.setPixel(x, y, qRgba(200, 40, 40, 255));
  for (const auto& [name, codec] : {std::pair{"a.heic", HeifEncoding::Codec::Hevc}, std::pair{"a.avif", HeifEncoding::Codec::Av1}}) {
    const LoadResult loaded = loadPicture(heif(QString::fromLatin1(name), stored, {.codec = codec}));
    ASSERT_TRUE(loaded.ok()) << name << ": " << loaded.error.toStdString();
    const QImage& p = loaded.picture.pixels;
    EXPECT_EQ(p.format(), QImage::Format_ARGB32_Premultiplied) << name;
    EXPECT_LE(qAlpha(p.pixel(48, 16)), 8) << name;
    EXPECT_GE(qAlpha(p.pixel(16, 16)), 247) << name;
    EXPECT_TRUE(nearColour(p.pixel(16, 16), qRgb(200, 40, 40), 16)) << name;
  }
}

// The size a file declares (its ispe boxes) is judged before anything is decoded.
TEST_F(HeifLoading, RefusesDeclaredSizesBeyondTheBudgetUnread) {
  QString error;
  QByteArray bytes = encodeHeif(noiseImage({64, 48}), {}, &error);
  ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
  int patched = 0;
  for (qsizetype at = bytes.indexOf("ispe"); at >= 0; at = bytes.indexOf("ispe", at + 4), ++patched) {
    qToBigEndian<quint32>(20000, bytes.data() + at + 8);
    qToBigEndian<quint32>(20000, bytes.data() + at + 12);
  }
  ASSERT_GT(patched, 0);
  const LoadResult loaded = loadPicture(write(QStringLiteral("big.heic"), bytes), {320, 240});
  EXPECT_EQ(loaded.error, reason_texts::tooLarge(20000, 20000));
}

// Damaged files come back as reasons (run under the sanitizers: no crash, no read outside).
TEST_F(HeifLoading, RefusesDamagedFilesWithAReason) {
  QString error;
  const QByteArray whole = encodeHeif(noiseImage({96, 64}), {.thumbnailBox = 32}, &error);
  ASSERT_FALSE(whole.isEmpty()) << error.toStdString();
  QByteArray scrambled = whole;
  for (qsizetype at = scrambled.indexOf("mdat") + 8; at < scrambled.size(); at += 7) scrambled[at] = char(~scrambled[at]);
  QByteArray badBox = whole;
  qToBigEndian<quint32>(0x7ffffff0, badBox.data() + badBox.indexOf("meta") - 4);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"OnlyTheFileType", whole.left(32)},
               {"CutInItsBoxes", whole.left(whole.indexOf("mdat") / 2)},
               {"CutInItsPictureData", whole.left(whole.size() - 200)},
               {"ScrambledPictureData", scrambled},
               {"BoxLongerThanTheFile", badBox}};
  for (const auto& c : cases) {
    for (QSize fitInto : {QSize(), QSize(20, 20)}) {
      // Some damage still decodes to a picture; what must never happen is a crash or a refusal
      // without a reason.
      const LoadResult loaded = loadPicture(write(QStringLiteral("bad.heic"), c.bytes), fitInto);
      EXPECT_TRUE(loaded.ok() || !loaded.error.isEmpty()) << c.name;
    }
  }
  for (const auto& c : {cases[0], cases[1], cases[2], cases[4]})
    EXPECT_FALSE(loadPicture(write(QStringLiteral("bad.heic"), c.bytes)).ok()) << c.name;
}

}  // namespace
