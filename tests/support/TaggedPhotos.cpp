/*
 * Makes small pictures in several formats and tags them with exiftool, caching the results.
 * untaggedPicture makes the plain picture: HEIC through libheif, DNG as a JPEG preview wrapped by
 * minimalDng, the rest through Qt's writers. taggedPicture builds a cache key from everything that
 * shapes the result and hands cachedTestFile a step that writes those bytes and runs exiftool on
 * them.
 */
#include "support/TaggedPhotos.h"

#include "support/CachedTestFiles.h"
#include "support/DngFiles.h"
#include "support/ExifPhotos.h"
#include "support/HeifFiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>

const QList<TaggedFormat>& taggedFormats() {
  static const QList<TaggedFormat> formats{
      {"Jpeg", "jpg", true},    {"Png", "png", true},   {"Tiff", "tif", true},
      {"WebP", "webp", false},  {"Heic", "heic", false}, {"Dng", "dng", true}};
  return formats;
}

// Returns empty bytes with a reason in *why when the format cannot be produced here; why must not
// be null.
QByteArray untaggedPicture(const TaggedFormat& format, QString* why) {
  QImage image(48, 32, QImage::Format_RGB32);
  image.fill(qRgb(40, 120, 200));
  const QByteArray suffix(format.suffix);
  if (suffix == "heic") return encodeHeif(image, {}, why);
  if (suffix == "dng") {
    // A camera RAW file as LibRaw finds its preview: a TIFF structure around a JPEG.
    QBuffer preview;
    preview.open(QIODevice::WriteOnly);
    if (!image.save(&preview, "jpeg")) *why = QStringLiteral("Qt could not write the preview");
    return preview.data().isEmpty() ? QByteArray() : minimalDng(preview.data(), image.size(), 1);
  }
  // Qt's writer names differ from the file suffixes for JPEG and TIFF; the other suffixes are used
  // as they are.
  const QByteArray writerName = suffix == "jpg" ? "jpeg" : suffix == "tif" ? "tiff" : suffix;
  if (!QImageWriter::supportedImageFormats().contains(writerName)) {
    *why = QStringLiteral("Qt has no writer for ") + QString::fromLatin1(writerName) + QStringLiteral(" here");
    return {};
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, writerName.constData())) *why = QStringLiteral("Qt could not write the picture");
  return buffer.data();
}

// -m lets minor problems pass and -overwrite_original edits the file in place without a backup
// copy. The result is an empty string on success, otherwise the reason.
QString tagWithExiftool(const QString& path, const QStringList& arguments) {
  QProcess exiftool;
  exiftool.start(QStringLiteral("exiftool"),
                 QStringList{QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-overwrite_original")} + arguments
                     << path);
  if (!exiftool.waitForFinished(60000)) return QStringLiteral("exiftool did not run: ") + exiftool.errorString();
  if (exiftool.exitStatus() != QProcess::NormalExit || exiftool.exitCode() != 0)
    return QStringLiteral("exiftool failed: ") + QString::fromLocal8Bit(exiftool.readAllStandardError());
  return {};
}

// Returns the path cachedTestFile gives back, or an empty string with *why set when the plain
// picture could not be made.
QString taggedPicture(const TaggedFormat& format, const QStringList& arguments, QString* why) {
  const QByteArray untagged = untaggedPicture(format, why);
  if (untagged.isEmpty()) return {};
  // exiftool's script is replaced whenever the package is: its size and time stand for its version.
  const QFileInfo exiftool(QStandardPaths::findExecutable(QStringLiteral("exiftool")));
  // NUL separators keep neighbouring fields from running together in the key. The picture's own
  // bytes are included, so any change to how it is made gives a new key.
  const QByteArray key = QByteArray(format.suffix) + '\0' + arguments.join(QChar(0)).toUtf8() + '\0' +
                         exiftool.filePath().toUtf8() + '\0' + QByteArray::number(exiftool.size()) + '\0' +
                         QByteArray::number(exiftool.lastModified().toMSecsSinceEpoch()) + '\0' + untagged;
  return cachedTestFile(
      key, QString::fromLatin1(format.suffix),
      [&](const QString& path) -> QString {
        if (!writeBytes(path, untagged)) return QStringLiteral("could not write ") + path;
        return tagWithExiftool(path, arguments);
      },
      why);
}

// A full set of exiftool assignments: camera and exposure, titles and descriptions in XMP and
// IPTC, a rating, two keywords, GPS position and the capture time.
QStringList fullTags() {
  return {QStringLiteral("-Make=Canon"),
          QStringLiteral("-Model=Canon EOS 5D"),
          QStringLiteral("-LensModel=EF35mm f/2"),
          QStringLiteral("-ExposureTime=1/250"),
          QStringLiteral("-FNumber=2.8"),
          QStringLiteral("-ISO=400"),
          QStringLiteral("-FocalLength=35"),
          QStringLiteral("-XMP-dc:Title=海の日"),
          QStringLiteral("-IPTC:ObjectName=Beach"),
          QStringLiteral("-XMP-dc:Description=浜辺で"),
          QStringLiteral("-XMP-xmp:Rating=3"),
          QStringLiteral("-XMP-dc:Subject=sea"),
          QStringLiteral("-XMP-dc:Subject=夏"),
          QStringLiteral("-GPSLatitude=35.6586"),
          QStringLiteral("-GPSLatitudeRef=N"),
          QStringLiteral("-GPSLongitude=139.7454"),
          QStringLiteral("-GPSLongitudeRef=E"),
          QStringLiteral("-DateTimeOriginal=2021:05:01 10:20:30")};
}
