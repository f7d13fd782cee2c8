#include "platform/WholeFile.h"

#include "support/DngFiles.h"
#include "support/GifFiles.h"
#include "support/HeifFiles.h"
#include "support/LargestAllocation.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return bytes;
}

QByteArray jpeg() { return encoded(noiseImage({48, 32}), "jpeg"); }
QByteArray progressiveJpeg() { return encoded(noiseImage({48, 32}), "jpeg", true); }
QByteArray png() { return encoded(noiseImage({48, 32}), "png"); }
QByteArray webp() { return encoded(noiseImage({48, 32}), "webp"); }
QByteArray tiff() { return encoded(noiseImage({48, 32}), "tiff"); }
QByteArray bmp() { return encoded(noiseImage({48, 32}), "bmp"); }
QByteArray dng() { return minimalDng(encoded(noiseImage({96, 64}), "jpeg"), {96, 64}, 1); }

QByteArray heic() {
  QString error;
  const QByteArray bytes = encodeHeif(noiseImage({64, 48}), {}, &error);
  EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
  return bytes;
}

// A clip as a camera or a phone leaves it, each container with its own end to reach.
template <const char* container>
QByteArray clip() {
  QString error;
  const QByteArray bytes = encodeVideo({.container = container}, &error);
  EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
  return bytes;
}
constexpr char kMp4[] = "mp4", kMov[] = "mov", kMatroska[] = "matroska", kAvi[] = "avi";

struct Format {
  const char* name;
  const char* fileName;  // a probed format is read by its name as the loader reads it
  QByteArray (*make)();
};

struct Cut {
  const char* name;
  qsizetype (*kept)(qsizetype size);
  bool whole;
};

const Format kFormats[] = {
    {"Jpeg", "a.jpg", jpeg}, {"ProgressiveJpeg", "a.jpg", progressiveJpeg}, {"Png", "a.png", png},
    {"Gif", "a.gif", smallGif},   {"Webp", "a.webp", webp},  {"Heic", "a.heic", heic},
    {"Tiff", "a.tif", tiff}, {"Bmp", "a.bmp", bmp},     {"Dng", "a.dng", dng},
    {"Mp4", "a.mp4", clip<kMp4>}, {"Mov", "a.mov", clip<kMov>}, {"Matroska", "a.mkv", clip<kMatroska>},
    {"Avi", "a.avi", clip<kAvi>},
};

const Cut kCuts[] = {
    {"Whole", [](qsizetype size) { return size; }, true},
    {"Empty", [](qsizetype) { return qsizetype(0); }, false},
    {"FirstBytes", [](qsizetype) { return qsizetype(20); }, false},
    {"AThird", [](qsizetype size) { return size / 3; }, false},
    {"Half", [](qsizetype size) { return size / 2; }, false},
    {"AllButTheLastByte", [](qsizetype size) { return size - 1; }, false},
};

class WholeFile : public TempFolderTest, public ::testing::WithParamInterface<std::tuple<Format, Cut>> {};

}  // namespace

TEST_P(WholeFile, IsWholeOnlyWithItsLastByte) {
  const auto& [format, cut] = GetParam();
  const QByteArray bytes = format.make();
  ASSERT_FALSE(bytes.isEmpty());
  const QString path = write(format.fileName, bytes.left(cut.kept(bytes.size())));
  EXPECT_EQ(whole_file::isWhole(path), cut.whole);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndCuts, WholeFile,
                         ::testing::Combine(::testing::ValuesIn(kFormats), ::testing::ValuesIn(kCuts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

namespace {

// A JPEG whose metadata carries a thumbnail, a whole JPEG itself: its end marker comes long
// before the picture's own.
QByteArray jpegWithThumbnail() {
  const QByteArray thumbnail = encoded(noiseImage({16, 16}), "jpeg");
  QByteArray segment = QByteArray("Exif\0\0", 6) + thumbnail;
  QByteArray length(2, '\0');
  qToBigEndian<quint16>(quint16(segment.size() + 2), length.data());
  return QByteArray("\xFF\xD8\xFF\xE1", 4) + length + segment + jpeg().mid(2);
}

QByteArray thumbnailOnly() {
  const QByteArray bytes = jpegWithThumbnail();
  return bytes.left(bytes.indexOf("\xFF\xD9") + 2);
}

QByteArray paddedWithZeros() { return jpeg() + QByteArray(64, '\0'); }
QByteArray twoPictures() { return jpeg() + jpeg(); }

QByteArray cutBetweenScans() {
  const QByteArray bytes = progressiveJpeg();
  const qsizetype secondScan = bytes.indexOf("\xFF\xDA", bytes.indexOf("\xFF\xDA") + 2);
  EXPECT_GT(secondScan, 0);
  return bytes.left(secondScan);
}

struct JpegEnd {
  const char* name;
  QByteArray (*make)();
  bool whole;
};

class JpegEnds : public TempFolderTest, public ::testing::WithParamInterface<JpegEnd> {};

}  // namespace

// What follows the picture's end marker is no part of it; an end marker inside its metadata, or
// the end of one scan of several, is not the end.
TEST_P(JpegEnds, AreFoundAfterTheLastScan) {
  const QByteArray bytes = GetParam().make();
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(whole_file::isWhole(write("a.jpg", bytes)), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Ends, JpegEnds,
                         ::testing::Values(JpegEnd{"WithAThumbnailInItsMetadata", jpegWithThumbnail, true},
                                           JpegEnd{"CutRightAfterItsThumbnail", thumbnailOnly, false},
                                           JpegEnd{"PaddedWithZeros", paddedWithZeros, true},
                                           JpegEnd{"FollowedByASecondPicture", twoPictures, true},
                                           JpegEnd{"CutBetweenTwoScans", cutBetweenScans, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Where the Matroska clip's segment begins.
qsizetype segmentAt(const QByteArray& matroska) { return matroska.indexOf(QByteArray::fromHex("18538067")); }

class MatroskaEnds : public TempFolderTest {};

}  // namespace

// A segment whose size is left unknown, as a muxer leaves it until it is done (and a live
// recording for good), gives no end to reach; the EBML header alone is no clip.
TEST_F(MatroskaEnds, AreGivenByASegmentOfKnownSize) {
  const QByteArray matroska = clip<kMatroska>();
  const qsizetype segment = segmentAt(matroska);
  ASSERT_GT(segment, 0);
  QByteArray unknown = matroska;
  ASSERT_EQ(uchar(unknown[segment + 4]), 0x01) << "an eight-byte size";
  unknown.replace(segment + 5, 7, QByteArray(7, '\xFF'));
  EXPECT_FALSE(whole_file::isWhole(write("recording.mkv", unknown)));
  EXPECT_FALSE(whole_file::isWhole(write("header.mkv", matroska.first(segment))));
  EXPECT_TRUE(whole_file::isWhole(write("whole.mkv", matroska)));
}

namespace {

// Three gigabytes of a video's container whose headers say so, the rest a hole in the file.
struct HugeClip {
  const char* name;
  QByteArray (*headers)(quint64 total);
};

QByteArray bigEndian64(quint64 value) {
  QByteArray bytes(8, '\0');
  qToBigEndian(value, bytes.data());
  return bytes;
}

const HugeClip kHugeClips[] = {
    {"clip.mp4",
     [](quint64 total) {
       return QByteArray::fromHex("00000010667479706973736f6d000000") + QByteArray::fromHex("000000016d646174") + bigEndian64(total - 16);
     }},
    {"clip.mkv",
     [](quint64 total) { return QByteArray::fromHex("1a45dfa380") + QByteArray::fromHex("1853806701") + bigEndian64(total - 5 - 12).last(7); }},
    {"clip.avi",
     [](quint64 total) {
       QByteArray riff = QByteArrayLiteral("RIFF....AVI ");
       qToLittleEndian(quint32(total - 8), riff.data() + 4);
       return riff;
     }},
};

class HugeClips : public TempFolderTest, public ::testing::WithParamInterface<HugeClip> {};

}  // namespace

// A clip of gigabytes arriving in a watched folder is found whole from its headers: its data is
// never read, let alone held in memory at once.
TEST_P(HugeClips, AreFoundWholeFromTheirHeadersAlone) {
  constexpr quint64 kTotal = 3ull << 30;
  const QString path = write(GetParam().name, GetParam().headers(kTotal));
  ASSERT_TRUE(QFile::resize(path, qint64(kTotal)));
  const LargestAllocation largest;
  EXPECT_TRUE(whole_file::isWhole(path));
  if (largest.bytes()) {
    EXPECT_LT(*largest.bytes(), std::size_t(1) << 20);
  }
  ASSERT_TRUE(QFile::resize(path, qint64(kTotal - 1)));
  EXPECT_FALSE(whole_file::isWhole(path)) << "a byte short";
}

INSTANTIATE_TEST_SUITE_P(Containers, HugeClips, ::testing::ValuesIn(kHugeClips), [](const auto& info) {
  return QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString();
});

TEST(WholeFileGone, AFileThatIsNotThereOrIsAFolderIsNotWhole) {
  QTemporaryDir temp;
  EXPECT_FALSE(whole_file::isWhole(temp.filePath("absent.jpg")));
  EXPECT_FALSE(whole_file::isWhole(temp.path()));
}
