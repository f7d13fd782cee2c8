#include "platform/ImageLoader.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A JPEG damaged inside is placed with what it holds and a note saying why it may be grey in part,
// whatever the damage: not only data that stops early.

namespace {

QByteArray jpegOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(90);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// Where the entropy-coded data of the first scan starts: after the SOS segment's header.
qsizetype scanStart(const QByteArray& jpeg) {
  const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
  if (sos < 0) return -1;
  const int length = (uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]);
  return sos + 2 + length;
}

struct Damage {
  const char* name;
  QByteArray (*apply)(const QByteArray& jpeg);
};

class DamagedJpeg : public ::testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DamagedJpeg, IsPlacedWithANote) {
  const QByteArray whole = jpegOf(noiseImage(QSize(320, 240), 7));
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("damaged.jpg"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().apply(whole));
  file.close();
  const LoadResult loaded = loadPicture(path, QSize(160, 120));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_FALSE(loaded.note.isEmpty()) << "placed from damaged data without a word";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedJpeg,
    ::testing::Values(
        // The frame declares more rows than the scan's data hold, the end marker still there.
        Damage{"DataSegmentEndsBeforeTheFrame",
               [](const QByteArray& jpeg) {
                 const qsizetype start = scanStart(jpeg);
                 return jpeg.left(start + (jpeg.size() - start) / 3) + QByteArray("\xFF\xD9", 2);
               }},
        // Bytes that belong to no marker in the middle of the data.
        Damage{"StrayMarkerInTheData",
               [](const QByteArray& jpeg) {
                 const qsizetype middle = scanStart(jpeg) + 200;
                 return jpeg.left(middle) + QByteArray("\xFF\xD0\xFF\xD5", 4) + jpeg.mid(middle);
               }},
        // Cut short: the data stop, end marker and all.
        Damage{"CutShort", [](const QByteArray& jpeg) { return jpeg.left(jpeg.size() / 2); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(WholeJpeg, IsPlacedWithoutANote) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("whole.jpg"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpegOf(noiseImage(QSize(320, 240), 7)));
  file.close();
  const LoadResult loaded = loadPicture(path, QSize(160, 120));
  ASSERT_TRUE(loaded.ok());
  EXPECT_TRUE(loaded.note.isEmpty()) << loaded.note.toStdString();
}
