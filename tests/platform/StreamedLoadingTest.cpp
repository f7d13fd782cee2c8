#include "platform/ImageLoader.h"

#include "RowFormatFiles.h"
#include "engine/compose/PicResizeAPI.h"
#include "engine/page/PageGeometry.h"
#include "platform/DecodeLimits.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureBox.h"
#include "platform/ReasonTexts.h"
#include "platform/Resample.h"
#include "platform/SrgbPixels.h"
#include "platform/VbColor.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <variant>

#include <tiffio.h>

// PNG and TIFF files read a band of rows at a time and reduced as the rows arrive: what comes out
// must be what a whole decode by Qt's readers followed by the cell's own reduction gives.

namespace {

// The size the cell placement draws a picture at (FittedRect, or the covering rectangle).
QSize drawnIn(QSize natural, DrawArea area) {
  if (area.covered) return page_geometry::coverRect(area.size, natural).size();
  return FittedRect(QSizeF(area.size), QSizeF(natural)).value_or(QRect()).size();
}

const DrawnAs kPlaced{drawnIn, kFittingBackground};

// Qt's whole decode, as the loader leaves a picture.
QImage wholeByQt(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  return srgb32(reader.read());
}

// The whole picture shown over the background and reduced as the cell placement does it.
QImage placedFromWhole(const QImage& whole, QSize drawn) {
  QImage shown(whole.size(), QImage::Format_RGB32);
  drawOverBackground(shown, kFittingBackground, whole);
  QImage reduced(drawn, QImage::Format_RGB32);
  stretchAreaAverage(reduced, reduced.rect(), shown);
  return reduced;
}

int largestChannelDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                          std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

// Noise in every channel, alpha included, over a gradient of alpha, so that every average and
// every composite differs from its neighbours.
QImage sourcePicture(QSize size) {
  QImage picture = noiseImage(size, 11).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) row[x] = (row[x] & 0xffffffu) | uint((x * 255 / size.width() + (row[x] & 0x3f)) & 0xff) << 24;
  }
  return picture;
}

struct KindCase {
  const char* name;
  std::variant<PngKind, TiffKind> kind;
  int tolerance;  // largest channel difference allowed from Qt's decode and reduction
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }

using PngLayout = PngKind::Layout;
using TiffLayout = TiffKind::Layout;

class StreamedLoading : public TempFolderTest {
 protected:
  QString written(const QString& name, QSize size, const RowSource& rows, const std::variant<PngKind, TiffKind>& kind) {
    const QString path = temp.filePath(name);
    const bool done = std::holds_alternative<PngKind>(kind) ? writePng(path, size, rows, std::get<PngKind>(kind))
                                                             : writeTiff(path, size, rows, std::get<TiffKind>(kind));
    EXPECT_TRUE(done) << name.toStdString();
    return path;
  }
};

class StreamedKind : public StreamedLoading, public ::testing::WithParamInterface<KindCase> {};

}  // namespace

TEST_P(StreamedKind, PlacesAsAWholeDecodeReducedWould) {
  const KindCase& c = GetParam();
  const QString path = written(QStringLiteral("picture"), {157, 113}, rowsOf(sourcePicture({157, 113})), c.kind);
  const QImage whole = wholeByQt(path);
  ASSERT_FALSE(whole.isNull());

  const LoadResult full = loadPicture(path);
  ASSERT_TRUE(full.ok()) << full.error.toStdString();
  EXPECT_TRUE(full.note.isEmpty());
  EXPECT_EQ(full.picture.natural, whole.size());
  EXPECT_LE(largestChannelDifference(full.picture.pixels, whole), c.tolerance) << "at full size";

  for (const DrawArea area : {DrawArea(QSize(60, 45)), DrawArea(QSize(23, 61)), DrawArea(QSize(40, 40), true)}) {
    SCOPED_TRACE(testing::Message() << area.size.width() << " x " << area.size.height() << (area.covered ? " covered" : ""));
    const LoadResult placed = loadPicture(path, area, kPlaced);
    ASSERT_TRUE(placed.ok()) << placed.error.toStdString();
    EXPECT_EQ(placed.picture.natural, whole.size());
    EXPECT_LE(largestChannelDifference(placed.picture.pixels, placedFromWhole(whole, drawnIn(whole.size(), area))), c.tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StreamedKind,
    ::testing::Values(
        KindCase{"PngRgb", PngKind{}, 0}, KindCase{"PngRgba", PngKind{.layout = PngLayout::Rgba}, 0},
        KindCase{"PngRgb16", PngKind{.depth = 16}, 0}, KindCase{"PngRgba16", PngKind{.layout = PngLayout::Rgba, .depth = 16}, 0},
        KindCase{"PngGrey", PngKind{.layout = PngLayout::Grey}, 0},
        KindCase{"PngGrey16", PngKind{.layout = PngLayout::Grey, .depth = 16}, 0},
        KindCase{"PngGrey2", PngKind{.layout = PngLayout::Grey, .depth = 2}, 0},
        KindCase{"PngGrey1", PngKind{.layout = PngLayout::Grey, .depth = 1}, 0},
        KindCase{"PngGreyAlpha", PngKind{.layout = PngLayout::GreyAlpha}, 0},
        KindCase{"PngGreyAlpha16", PngKind{.layout = PngLayout::GreyAlpha, .depth = 16}, 0},
        KindCase{"PngPalette", PngKind{.layout = PngLayout::Palette}, 0},
        KindCase{"PngPaletteWithAlphas", PngKind{.layout = PngLayout::Palette, .transparentColour = true}, 0},
        KindCase{"PngPalette4", PngKind{.layout = PngLayout::Palette, .depth = 4}, 0},
        KindCase{"PngRgbTransparentColour", PngKind{.transparentColour = true}, 0},
        KindCase{"PngGreyTransparentColour", PngKind{.layout = PngLayout::Grey, .transparentColour = true}, 0},
        KindCase{"PngInterlaced", PngKind{.interlaced = true}, 0},
        KindCase{"PngInterlacedRgba16", PngKind{.layout = PngLayout::Rgba, .depth = 16, .interlaced = true}, 0},
        KindCase{"PngAdobeRgbProfile", PngKind{.icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile()}, 0},
        KindCase{"PngGamma", PngKind{.gamma = 1 / 1.8}, 0},
        KindCase{"TiffRgbStrips", TiffKind{}, 0}, KindCase{"TiffRgbOneStrip", TiffKind{.compression = 8, .rowsPerStrip = 113}, 0},
        KindCase{"TiffRgbTiles", TiffKind{.tile = {48, 32}}, 0},
        KindCase{"TiffRgbUncompressed", TiffKind{.compression = 1, .rowsPerStrip = 7}, 0},
        KindCase{"TiffRgba", TiffKind{.layout = TiffLayout::Rgba}, 0},
        KindCase{"TiffRgbaTiles", TiffKind{.layout = TiffLayout::Rgba, .tile = {16, 16}}, 0},
        KindCase{"TiffRgb16", TiffKind{.depth = 16}, 0}, KindCase{"TiffGrey", TiffKind{.layout = TiffLayout::MinIsBlack}, 0},
        // libtiff keeps the high byte of a 16-bit grey sample where Qt rounds.
        KindCase{"TiffGrey16", TiffKind{.layout = TiffLayout::MinIsBlack, .depth = 16}, 1},
        KindCase{"TiffGreyInverted", TiffKind{.layout = TiffLayout::MinIsWhite}, 0},
        KindCase{"TiffBilevelGroup4", TiffKind{.layout = TiffLayout::MinIsWhite, .depth = 1, .compression = 4}, 0},
        KindCase{"TiffBilevelTiles", TiffKind{.layout = TiffLayout::MinIsBlack, .depth = 1, .tile = {32, 16}}, 0},
        KindCase{"TiffPalette", TiffKind{.layout = TiffLayout::Palette}, 0},
        KindCase{"TiffSeparatePlanes", TiffKind{.separatePlanes = true}, 0},
        KindCase{"TiffJpeg", TiffKind{.compression = 7, .rowsPerStrip = 16}, 0},
        KindCase{"TiffMirrored", TiffKind{.orientation = 2}, 0}, KindCase{"TiffHalfTurn", TiffKind{.orientation = 3}, 0},
        KindCase{"TiffFlipped", TiffKind{.orientation = 4}, 0}, KindCase{"TiffTransposed", TiffKind{.orientation = 5}, 0},
        KindCase{"TiffQuarterTurn", TiffKind{.orientation = 6}, 0},
        KindCase{"TiffTransversed", TiffKind{.orientation = 7}, 0},
        KindCase{"TiffQuarterTurnBackTiles", TiffKind{.orientation = 8, .tile = {32, 32}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct CutCase {
  const char* name;
  std::variant<PngKind, TiffKind> kind;
  const char* format;
};

std::ostream& operator<<(std::ostream& out, const CutCase& c) { return out << c.name; }

class CutShort : public StreamedLoading, public ::testing::WithParamInterface<CutCase> {};

}  // namespace

// A file that ends partway is refused with the reason, however far it is reduced: what a PNG or
// TIFF holds past the cut cannot be told from damage.
TEST_P(CutShort, IsRefusedWithTheReason) {
  const CutCase& c = GetParam();
  const QSize size(200, 150);
  const QString path = written(QStringLiteral("whole"), size, rowsOf(sourcePicture(size)), c.kind);
  QFile file(path);
  ASSERT_TRUE(file.resize(file.size() / 2));
  for (const DrawArea& area : {DrawArea(), DrawArea(QSize(50, 40))}) {
    const LoadResult loaded = loadPicture(path, area, kPlaced);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error, reason_texts::endsEarly(QString::fromLatin1(c.format)));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CutShort,
                         ::testing::Values(CutCase{"Png", PngKind{.layout = PngLayout::Rgb}, "PNG"},
                                           CutCase{"PngWithAlpha", PngKind{.layout = PngLayout::Rgba}, "PNG"},
                                           CutCase{"PngInterlaced", PngKind{.interlaced = true}, "PNG"},
                                           CutCase{"TiffStrips", TiffKind{.compression = 1, .directoryFirst = true}, "TIFF"},
                                           CutCase{"TiffTiles", TiffKind{.tile = {32, 32}, .directoryFirst = true}, "TIFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A TIFF keeps its directory at the end as libtiff writes it: cut short, nothing says what the
// pixels are.
TEST_F(StreamedLoading, ATiffCutBeforeItsDirectoryIsRefused) {
  const QString path = written(QStringLiteral("cut.tif"), {64, 48}, rowsOf(noiseImage({64, 48})), TiffKind{});
  QFile file(path);
  ASSERT_TRUE(file.resize(file.size() / 2));
  const LoadResult loaded = loadPicture(path, QSize(32, 32));
  EXPECT_FALSE(loaded.ok());
  EXPECT_TRUE(loaded.error.contains(QStringLiteral("TIFF"))) << loaded.error.toStdString();
}

// Damaged picture data (a byte of the compressed rows changed, so its checksum fails) is refused
// with libpng's words for the damage; so is a file without its end chunk.
TEST_F(StreamedLoading, ADamagedPngIsRefusedWithTheReason) {
  const QString path = written(QStringLiteral("damaged.png"), {120, 90}, rowsOf(noiseImage({120, 90})), PngKind{});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QByteArray whole = file.readAll();
  QByteArray bytes = whole;
  bytes[bytes.size() * 3 / 4] = char(bytes[bytes.size() * 3 / 4] ^ 0x55);
  file.seek(0);
  file.write(bytes);
  file.close();
  const LoadResult damaged = loadPicture(path, DrawArea(QSize(30, 30)), kPlaced);
  EXPECT_FALSE(damaged.ok());
  EXPECT_TRUE(damaged.error.startsWith(reason_texts::damagedFile(QStringLiteral("PNG"), {}))) << damaged.error.toStdString();

  ASSERT_TRUE(whole.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
  const QString endless = write(QStringLiteral("endless.png"), whole.first(whole.size() - 12));
  const LoadResult withoutEnd = loadPicture(endless, DrawArea(QSize(30, 30)), kPlaced);
  EXPECT_FALSE(withoutEnd.ok());
  EXPECT_EQ(withoutEnd.error, reason_texts::endsEarly(QStringLiteral("PNG")));
}

namespace {

// A PNG holding only its signature and header, of any declared size.
QByteArray pngHeader(quint32 width, quint32 height) {
  QByteArray ihdr("IHDR");
  for (quint32 value : {width, height}) {
    char big[4];
    qToBigEndian(value, big);
    ihdr.append(big, 4);
  }
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
  char field[4];
  qToBigEndian(quint32(13), field);
  bytes.append(field, 4).append(ihdr);
  quint32 crc = 0xffffffffu;
  for (char byte : ihdr) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  qToBigEndian(~crc, field);
  return bytes.append(field, 4);
}

struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// A TIFF declaring the size, with one strip of a few bytes.
void writeTiffHeader(const QString& path, quint32 width, quint32 height) {
  const std::unique_ptr<TIFF, TiffClose> tiff(TIFFOpen(QFile::encodeName(path).constData(), "w"));
  ASSERT_TRUE(tiff);
  TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, uint16_t(8));
  TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
  TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
  TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, height);
  unsigned char bytes[16] = {};
  ASSERT_GE(TIFFWriteRawStrip(tiff.get(), 0, bytes, sizeof bytes), 0);
}

}  // namespace

// A header can claim any size in a few bytes: beyond what a picture read row by row may be, or
// beyond what the file's data could hold, it is refused before a row is decoded.
TEST_F(StreamedLoading, AbsurdDeclaredSizesAreRefusedUnread) {
  const QString huge = write(QStringLiteral("huge.png"), pngHeader(1'000'000, 1'000'000));
  EXPECT_EQ(loadPicture(huge, QSize(640, 480), kPlaced).error, reason_texts::tooLarge(1'000'000, 1'000'000));
  const QString empty = write(QStringLiteral("empty.png"), pngHeader(20000, 15000));
  EXPECT_EQ(loadPicture(empty, QSize(640, 480), kPlaced).error, reason_texts::tooLargeForItsData(20000, 15000));

  const QString tiff = temp.filePath(QStringLiteral("huge.tif"));
  writeTiffHeader(tiff, 1'000'000, 1'000'000);
  EXPECT_EQ(loadPicture(tiff, QSize(640, 480), kPlaced).error, reason_texts::tooLarge(1'000'000, 1'000'000));
}

// A TIFF whose strips are missing holds nothing of what it declares: refused with the reason.
TEST_F(StreamedLoading, ATiffWithoutItsRowsIsRefused) {
  const QString path = temp.filePath(QStringLiteral("empty.tif"));
  writeTiffHeader(path, 3000, 2000);
  const LoadResult loaded = loadPicture(path, QSize(64, 48), kPlaced);
  EXPECT_FALSE(loaded.ok());
  EXPECT_TRUE(loaded.error.contains(QStringLiteral("TIFF"))) << loaded.error.toStdString();
}

// A picture far beyond the pixels a whole decode may have comes through a few rows at a time: a
// 108 MP grey PNG of stripes three pixels wide, black and white, that the cell averages to grey.
TEST_F(StreamedLoading, ALargePictureIsReducedAsItIsRead) {
  const QSize size(12000, 9000);
  std::vector<QRgb> stripes(std::size_t(size.width()));
  for (int x = 0; x < size.width(); ++x) stripes[std::size_t(x)] = (x / 3) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  const QString path = temp.filePath(QStringLiteral("large.png"));
  ASSERT_TRUE(writePng(path, size, [&](int, QRgb* row) { std::copy(stripes.begin(), stripes.end(), row); },
                       PngKind{.layout = PngLayout::Grey}, 1));
  const LoadResult loaded = loadPicture(path, QSize(640, 480), kPlaced);
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_TRUE(loaded.note.isEmpty());
  EXPECT_EQ(loaded.picture.natural, size);
  const QImage& pixels = loaded.picture.pixels;
  ASSERT_EQ(pixels.size(), QSize(640, 480));
  int sum = 0;
  for (int x = 0; x < pixels.width(); ++x) sum += qGreen(pixels.pixel(x, 240));
  EXPECT_NEAR(sum / double(pixels.width()), 127.5, 1.0);
}

// Without the caller's way of drawing, a reduced picture keeps its transparency, at the smallest
// size covering the drawn rectangle.
TEST_F(StreamedLoading, WithoutTheDrawingTransparencyIsKept) {
  const QSize size(300, 200);
  const QString path = written(QStringLiteral("clear.png"), size, rowsOf(sourcePicture(size)), PngKind{.layout = PngLayout::Rgba});
  const LoadResult loaded = loadPicture(path, QSize(64, 64));
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.picture.pixels.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(loaded.picture.pixels.size(), jpeg_decoder::neededSize(size, QSize(64, 64)));
  const QSize drawn = drawnIn(size, QSize(64, 64));
  EXPECT_LT(meanChannelDifference(placedFromWhole(loaded.picture.pixels, drawn), placedFromWhole(wholeByQt(path), drawn)), 1.0);
}

namespace {

// A bitmap declaring its size, with a few of its rows: Qt's reader shows the rest grey.
QByteArray bitmapHeader(qint32 width, qint32 height) {
  QByteArray bytes(54 + 4 * 3 * width, '\0');
  bytes[0] = 'B', bytes[1] = 'M';
  qToLittleEndian(quint32(54), bytes.data() + 10);
  qToLittleEndian(quint32(40), bytes.data() + 14);
  qToLittleEndian(width, bytes.data() + 18);
  qToLittleEndian(height, bytes.data() + 22);
  qToLittleEndian(quint16(1), bytes.data() + 26);
  qToLittleEndian(quint16(24), bytes.data() + 28);
  return bytes;
}

}  // namespace

// Formats read whole have the program's own budget, above Qt's default allocation limit (a
// 42 MP bitmap takes 168 MB), and a picture beyond it is refused with a reason that names it.
TEST_F(StreamedLoading, FormatsReadWholeHaveTheirOwnBudget) {
  const LoadResult within = loadPicture(write(QStringLiteral("within.bmp"), bitmapHeader(7000, 6000)), QSize(64, 64));
  ASSERT_TRUE(within.ok()) << within.error.toStdString();
  EXPECT_EQ(within.picture.natural, QSize(7000, 6000));
  const LoadResult beyond = loadPicture(write(QStringLiteral("beyond.bmp"), bitmapHeader(9000, 8000)), QSize(64, 64));
  EXPECT_EQ(beyond.error, decode_limits::wholeDecodeTooLargeReason({9000, 8000})) << beyond.error.toStdString();
  EXPECT_TRUE(beyond.error.contains(QString::number(decode_limits::kWholeDecodeMegabytes))) << beyond.error.toStdString();
}
