#include "platform/ImageLoader.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/ReasonTexts.h"
#include "support/HangGuard.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Files that are not what a picture file should be: not regular files, cut short, or changed by
// another program while they are read.

namespace {

using namespace std::chrono_literals;

QByteArray jpegBytes(QSize size) {
  QByteArray bytes;
  QImage image = gradientImage(size);
  QBuffer buffer(&bytes);
  EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG", 90));
  return bytes;
}

QString written(const QTemporaryDir& temp, const QString& name, const QByteArray& bytes) {
  QFile file(temp.filePath(name));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return file.fileName();
}

// The bytes of a JPEG up to and including its scan header: every marker, no picture data.
QByteArray headerOnly(const QByteArray& jpeg) {
  const qsizetype scan = jpeg.indexOf("\xFF\xDA");
  const int length = (uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]);
  return jpeg.left(scan + 2 + length);
}

struct NotAFile {
  const char* name;
  const char* reasonWord;
};

class NotARegularFile : public ::testing::TestWithParam<NotAFile> {};

}  // namespace

// Each would block the reader forever or feed it endless bytes; none is read at all.
TEST_P(NotARegularFile, IsRefusedAtOnceWithItsKind) {
  QTemporaryDir temp;
  const std::string kind = GetParam().name;
  QString path = temp.filePath(QStringLiteral("picture.jpg"));
  const QByteArray native = QFile::encodeName(path);
  int socketDescriptor = -1;
  if (kind == "Fifo") {
    ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
  } else if (kind == "Socket") {
    socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  } else if (kind == "Device") {
    path = QStringLiteral("/dev/zero");
  } else {
    path = temp.path();
  }
  LoadResult result;
  {
    const HangGuard guard("loading a " + kind, 30s);
    result = loadPicture(path, QSize(100, 100));
  }
  if (socketDescriptor >= 0) ::close(socketDescriptor);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().reasonWord))) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile,
                         ::testing::Values(NotAFile{"Fifo", "FIFO"}, NotAFile{"Socket", "ｿｹｯﾄ"},
                                           NotAFile{"Device", "ﾃﾞﾊﾞｲｽ"}, NotAFile{"Folder", "ﾌｫﾙﾀﾞ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A JPEG cut short still gives what it holds (libjpeg shows the rest grey), with a note that
// says so; a whole one has no note.
TEST(TruncatedJpeg, IsPlacedWithANoteSayingItEndsEarly) {
  QTemporaryDir temp;
  const QByteArray whole = jpegBytes(QSize(300, 200));
  const struct {
    const char* name;
    QByteArray bytes;
    bool cut;
  } cases[] = {{"whole", whole, false}, {"half", whole.left(whole.size() / 2), true}, {"headerOnly", headerOnly(whole), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadResult result = loadPicture(written(temp, QString::fromLatin1(c.name) + ".jpg", c.bytes), QSize(300, 200));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.picture.natural, QSize(300, 200));
    EXPECT_EQ(result.note, c.cut ? QStringLiteral("JPEGﾌｧｲﾙが途中で終わっています｡") : QString());
  }
  EXPECT_LT(headerOnly(whole).size(), 1000);
}

// An editor saving in place truncates the file under the reader. Read through a mapping, the
// bytes past the new end kill the program (SIGBUS); read through read(), the decoder sees the
// file end early, and the file is refused as changed, like a file that grows meanwhile.
TEST(JpegChangedWhileRead, IsRefusedAsChanged) {
  QTemporaryDir temp;
  const QByteArray whole = jpegBytes(QSize(640, 480));
  const struct {
    const char* name;
    qint64 newSize;
  } cases[] = {{"shrunk", whole.size() / 3}, {"emptied", 0}, {"grown", whole.size() + 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = written(temp, QString::fromLatin1(c.name) + ".jpg", whole);
    const InputFile input(path);
    ASSERT_TRUE(input.error().isEmpty());
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), c.newSize), 0);
    const LoadResult result = jpeg_decoder::decode(input, QSize());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, reason_texts::fileChanged());
  }
}

// A file renamed over the name once it is open is not mixed in: what was opened is what is read.
TEST(JpegReplacedAfterOpen, DecodesTheFileThatWasOpened) {
  QTemporaryDir temp;
  const QString path = written(temp, QStringLiteral("photo.jpg"), jpegBytes(QSize(320, 240)));
  const QString other = written(temp, QStringLiteral("other.jpg"), jpegBytes(QSize(50, 70)));
  const InputFile input(path);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(other, path));
  const LoadResult result = jpeg_decoder::decode(input, QSize());
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.picture.natural, QSize(320, 240));
}

// Qt's bitmap reader stops at the end of a short file and leaves the rest of its image unwritten;
// those pixels must not be whatever the memory held before, which would differ from run to run.
TEST(TruncatedBitmap, LeavesTheUnreadRowsGrey) {
  QTemporaryDir temp;
  QImage red(64, 64, QImage::Format_RGB888);
  red.fill(Qt::red);
  const QString path = temp.filePath(QStringLiteral("short.bmp"));
  ASSERT_TRUE(red.save(path, "BMP"));
  QFile file(path);
  ASSERT_TRUE(file.resize(file.size() * 6 / 10));
  const LoadResult result = loadPicture(path);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  const QImage& pixels = result.picture.pixels;
  int grey = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const QRgb pixel = pixels.pixel(x, y);
      ASSERT_TRUE(pixel == qRgb(255, 0, 0) || pixel == QColor(Qt::gray).rgb()) << x << ", " << y << ": " << std::hex << pixel;
      grey += pixel != qRgb(255, 0, 0);
    }
  }
  EXPECT_GT(grey, 64 * 20);
}
