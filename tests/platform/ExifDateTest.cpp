/*
 * Builds minimal EXIF blocks by hand and checks that exifDateTaken returns the DateTimeOriginal as
 * a UTC time, or an invalid QDateTime for each kind of bad block. A last test puts such a block
 * into a JPEG's APP1 segment and expects loadPicture to report the same date with the decoded
 * picture.
 */
#include "platform/ExifDate.h"
#include "platform/ImageLoader.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// An EXIF block holding a first directory that points to an EXIF directory with one
// DateTimeOriginal, in either byte order.
QByteArray exifWithDate(const QByteArray& date, bool bigEndian, bool withExifDirectory = true) {
  QByteArray tiff(bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4));
  const auto u16 = [&](quint16 v) {
    char b[2];
    bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
    tiff.append(b, 2);
  };
  const auto u32 = [&](quint32 v) {
    char b[4];
    bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
    tiff.append(b, 4);
  };
  // Offsets count from the byte-order mark: header and this offset 0-7, first directory with one
  // 12-byte entry and a zero next offset 8-25, EXIF directory likewise 26-43, then the date at 44.
  u32(8);
  u16(1);  // the first directory: one entry
  // Without the EXIF directory the one entry carries another tag, so nothing points to offset 26
  // and no date may be found.
  u16(withExifDirectory ? 0x8769 : 0x010f);
  u16(4);
  u32(1);
  u32(26);
  u32(0);
  u16(1);  // the EXIF directory at 26: one entry
  u16(0x9003);
  u16(2);
  u32(20);
  // The 20 bytes counted are the 19 characters of the date and its NUL, starting at 44, right
  // after this directory's zero next offset.
  u32(44);
  u32(0);
  tiff.append(date);
  tiff.append('\0');
  return QByteArray("Exif\0\0", 6) + tiff;
}

struct DateCase {
  const char* name;
  QByteArray exif;
  QDateTime expected;
};

class ExifDate : public ::testing::TestWithParam<DateCase> {};

}  // namespace

TEST_P(ExifDate, IsTheDateTimeOriginalOrNothing) { EXPECT_EQ(exifDateTaken(GetParam().exif), GetParam().expected); }

// NotTiff has a byte-order mark that is neither II nor MM; CutShort's left(50) keeps the 6-byte
// prefix and TIFF bytes 0-43, so the block ends just before the date.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ExifDate,
    ::testing::Values(
        DateCase{"LittleEndian", exifWithDate("2024:05:03 14:07:09", false), QDateTime(QDate(2024, 5, 3), QTime(14, 7, 9), Qt::UTC)},
        DateCase{"BigEndian", exifWithDate("1999:12:31 23:59:59", true), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC)},
        DateCase{"NoExifDirectory", exifWithDate("2024:05:03 14:07:09", false, false), QDateTime()},
        DateCase{"ImpossibleMonth", exifWithDate("2024:13:03 14:07:09", false), QDateTime()},
        DateCase{"BlankDate", exifWithDate("    :  :     :  :  ", false), QDateTime()},
        DateCase{"CutShort", exifWithDate("2024:05:03 14:07:09", false).left(50), QDateTime()},
        DateCase{"NotTiff", QByteArray("Exif\0\0XX*\0\0\0\0\0", 14), QDateTime()}, DateCase{"Empty", QByteArray(), QDateTime()}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

TEST(ExifDateOfJpeg, ComesWithTheDecodedPicture) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(&buffer, "JPEG"));
  const QByteArray exif = exifWithDate("2021:07:04 09:30:00", false);
  char length[2];
  // A JPEG segment length counts its own two bytes but not the marker: a 70-byte block gives 72,
  // written big-endian as JPEG requires.
  qToBigEndian(quint16(exif.size() + 2), length);
  // Inserting at offset 2 places the APP1 segment right after the start-of-image marker.
  jpeg.insert(2, QByteArray("\xff\xe1", 2) + QByteArray(length, 2) + exif);
  QTemporaryDir temp;
  QFile file(temp.filePath(QStringLiteral("dated.jpg")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpeg);
  file.close();
  const LoadResult loaded = loadPicture(file.fileName(), QSize(32, 24));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(loaded.picture.taken, QDateTime(QDate(2021, 7, 4), QTime(9, 30), Qt::UTC));
}
