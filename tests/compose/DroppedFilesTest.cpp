#include "engine/feeds/DroppedFiles.h"
#include "platform/ImageLoader.h"
#include "platform/NativePath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <random>

namespace {

// Names mixing what natural order has to weigh: ASCII, fullwidth and Arabic-Indic digits, leading
// zeros, letters in both cases, separators.
QStringList generatedNames(int count) {
  const QStringList pieces = {QStringLiteral("img"), QStringLiteral("IMG"), QStringLiteral("a"), QStringLiteral("B"),
                              QStringLiteral("_"),   QStringLiteral("-"),   QStringLiteral(" "), QStringLiteral("."),
                              QStringLiteral("写真"), QStringLiteral("ｱ"),  QStringLiteral("z")};
  const QString digitSets[] = {QStringLiteral("0123456789"), QStringLiteral("０１２３４５６７８９"),
                               QStringLiteral("٠١٢٣٤٥٦٧٨٩")};
  std::mt19937 random(13);
  const auto below = [&](int n) { return int(random() % unsigned(n)); };
  QStringList names;
  while (names.size() < count) {
    QString name;
    for (int part = 0, parts = 1 + below(4); part < parts; ++part) {
      if (below(2)) {
        name += pieces[below(int(pieces.size()))];
        continue;
      }
      for (int digit = 0, digits = 1 + below(3); digit < digits; ++digit) {
        const QString& set = digitSets[below(3)];
        name += set[below(2) ? 0 : below(10)];  // zeros often, for leading zeros
      }
    }
    names << name;
  }
  return names;
}

void writePicture(const QByteArray& nativePath) {
  QByteArray png;
  QBuffer buffer(&png);
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
  const int descriptor = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::write(descriptor, png.constData(), std::size_t(png.size())), png.size());
  ::close(descriptor);
}

}  // namespace

// std::sort needs a strict weak ordering, or its behaviour is undefined: never a < a, never both
// a < b and b < a, a < b < c gives a < c, and names neither before nor after each other group.
TEST(NaturalNameOrder, IsAStrictWeakOrderingOverMixedDigitScripts) {
  const QStringList names = generatedNames(300);
  const auto n = std::size_t(names.size());
  std::vector<char> less(n * n);
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b) less[a * n + b] = naturalNameLess(names[qsizetype(a)], names[qsizetype(b)]);
  const auto lt = [&](std::size_t a, std::size_t b) { return less[a * n + b] != 0; };
  const auto tied = [&](std::size_t a, std::size_t b) { return !lt(a, b) && !lt(b, a); };
  int broken = 0;
  for (std::size_t a = 0; a < n; ++a) {
    broken += lt(a, a);
    for (std::size_t b = 0; b < n; ++b) {
      broken += lt(a, b) && lt(b, a);
      for (std::size_t c = 0; c < n; ++c) {
        broken += lt(a, b) && lt(b, c) && !lt(a, c);
        broken += tied(a, b) && tied(b, c) && !tied(a, c);
      }
    }
  }
  EXPECT_EQ(broken, 0);
}

TEST(NaturalNameOrder, DigitRunsCompareByValueInEveryScript) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"file2", "file10"},   {"file２", "file10"}, {"file2", "file１０"}, {"file٢", "file١٠"},
      {"IMG1", "img2"},      {"img007", "img8"},  {"img9", "img０１０"},  {"a1b", "a１c"},
      {"x1", "xa"},          {"x１", "xa"},       {"x０", "x_"},
  };
  for (const auto& c : cases) {
    const QString before = QString::fromUtf8(c.before), after = QString::fromUtf8(c.after);
    EXPECT_TRUE(naturalNameLess(before, after)) << c.before << " < " << c.after;
    EXPECT_FALSE(naturalNameLess(after, before)) << c.after << " < " << c.before;
  }
}

// A name that is not UTF-8 (here Latin-1 "é" and a stray byte) is listed with the folder's other
// pictures and opens again, whether it came from the folder or was given directly.
TEST(NonUtf8Names, AreListedFromAFolderAndLoad) {
  QTemporaryDir temp;
  const QByteArray folder = QFile::encodeName(temp.path());
  const QByteArray odd = folder + "/caf\xe9 \xff.png";
  writePicture(odd);
  writePicture(folder + "/plain.png");

  const QStringList paths = expandDroppedPaths({temp.path()});
  ASSERT_EQ(paths.size(), 2);
  const QString oddPath = native_path::decode(odd);
  EXPECT_TRUE(paths.contains(QDir::toNativeSeparators(oddPath)));
  for (const QString& path : paths) {
    const LoadResult result = loadPicture(path);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
  }
  EXPECT_TRUE(loadPicture(oddPath).ok());
}

// Every byte string comes back as it went in; UTF-8 decodes as the text it is.
// Phone and camera formats that Qt does not read, and their videos, are picked from a folder like
// the others.
TEST(FolderDrops, TakeHeifAndCameraRawFilesBesideQtsFormats) {
  QTemporaryDir temp;
  const QStringList pictures = {"1.jpg",  "2.heic", "3.HEIF", "4.avif", "5.hif",  "6.dng",   "7.CR2",  "8.cr3",
                                "9.nef",  "10.arw", "11.raf", "12.orf", "13.RW2", "14.png",  "15.mp4", "16.MOV",
                                "17.m4v", "18.mkv", "19.webm", "20.avi", "21.MTS", "22.m2ts", "23.3gp"};
  for (const QString& name : pictures + QStringList{"notes.txt", "sidecar.xmp"}) {
    QFile file(temp.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList expected;
  for (const QString& name : pictures) expected << QDir::toNativeSeparators(temp.filePath(name));
  EXPECT_EQ(expandDroppedPaths({temp.path()}), expected);
}

TEST(NativePath, CarriesAnyBytesThroughAString) {
  const QByteArray samples[] = {
      "plain/ascii.png", "\xe5\x86\x99\xe7\x9c\x9f.jpg", "caf\xe9", "\xff\xfe", "\xc0\xaf overlong",
      "\xed\xa0\x80 surrogate", "\xf0\x9f\x93\xb7 camera", "cut \xe5\x86", "\xed\xb2\x80 escape-like"};
  for (const QByteArray& bytes : samples) EXPECT_EQ(native_path::encode(native_path::decode(bytes)), bytes) << bytes.toHex().constData();
  EXPECT_EQ(native_path::decode("\xe5\x86\x99\xe7\x9c\x9f.jpg"), QString::fromUtf8("写真.jpg"));
  EXPECT_EQ(native_path::encode(QString::fromUtf8("写真📷.jpg")), QByteArray("\xe5\x86\x99\xe7\x9c\x9f\xf0\x9f\x93\xb7.jpg"));
  EXPECT_EQ(native_path::localFilePath(QUrl(QStringLiteral("file:///in/caf%E9%20%E5%86%99.png"))),
            native_path::decode("/in/caf\xe9 \xe5\x86\x99.png"));
  QByteArray everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += char(byte);
  EXPECT_EQ(native_path::encode(native_path::decode(everyByte)), everyByte);
}
