#include "platform/DateTaken.h"
#include "support/ExifPhotos.h"
#include "support/QtPrinters.h"
#include "support/TaggedPhotos.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The date a camera wrote is read from either byte order; a file without it, or with a damaged
// block, has none, and the modification time stands in for it where the order asks for a date.
TEST(DateTaken, ReadsDateTimeOriginalInEitherByteOrderAndFallsBackToTheModificationTime) {
  QTemporaryDir temp;
  QImage image(16, 12, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  const QString little = temp.filePath("little.jpg"), big = temp.filePath("big.jpg");
  const QString plain = temp.filePath("plain.png"), damaged = temp.filePath("damaged.jpg");
  ASSERT_TRUE(writeBytes(little, jpegTakenAt(image, "2021:05:01 10:20:30")));
  ASSERT_TRUE(writeBytes(big, jpegTakenAt(image, "1999:12:31 23:59:58", true)));
  ASSERT_TRUE(image.save(plain));
  QByteArray broken = jpegTakenAt(image, "2021:05:01 10:20:30");
  broken[4 + 2 + 6 + 4] = char(0x7F);  // IFD0's offset points far past the block
  ASSERT_TRUE(writeBytes(damaged, broken));
  ASSERT_TRUE(setModified(plain, 1600000000));
  ASSERT_TRUE(setModified(damaged, 1600000000));

  EXPECT_EQ(dateTaken(little), QDateTime(QDate(2021, 5, 1), QTime(10, 20, 30)));
  EXPECT_EQ(dateTaken(big), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
  EXPECT_FALSE(dateTaken(plain));
  EXPECT_FALSE(dateTaken(damaged));
  EXPECT_FALSE(dateTaken(temp.filePath("missing.jpg")));
  EXPECT_EQ(dateTakenOrModified(little), QDateTime(QDate(2021, 5, 1), QTime(10, 20, 30)));
  EXPECT_EQ(dateTakenOrModified(damaged), QDateTime::fromSecsSinceEpoch(1600000000));
  EXPECT_FALSE(dateTakenOrModified(temp.filePath("missing.jpg")).isValid());
}

// Every format a camera or a photo manager tags has its date, HEIC included, which once fell back
// to the file's time.
TEST(DateTaken, IsReadFromEveryTaggedFormat) {
  for (const TaggedFormat& format : taggedFormats()) {
    QString why;
    const QString path = taggedPicture(format, {QStringLiteral("-DateTimeOriginal=2019:08:07 06:05:04")}, &why);
    if (path.isEmpty()) {
      ADD_FAILURE() << format.name << ": " << why.toStdString();
      continue;
    }
    EXPECT_EQ(dateTaken(path), QDateTime(QDate(2019, 8, 7), QTime(6, 5, 4))) << format.name;
  }
}
