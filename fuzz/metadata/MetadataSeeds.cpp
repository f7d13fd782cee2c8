// One picture of each format the metadata reader takes apart differently, tagged by exiftool
// with the full set of tags (EXIF, XMP, IPTC where the format keeps it), and a JPEG whose EXIF
// block is written by hand; each checked to give its camera back.
#include "FuzzTarget.h"
#include "SeedFolder.h"

#include "platform/PhotoMetadata.h"
#include "support/ExifPhotos.h"
#include "support/TaggedPhotos.h"

#include <QFile>
#include <QImage>

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString makeSeeds(const QString& folder) {
  SeedFolder corpus(folder);
  for (const TaggedFormat& format : taggedFormats()) {
    const QString name = QStringLiteral("tagged-") + QString::fromLatin1(format.name).toLower();
    QString why;
    const QString path = taggedPicture(format, fullTags(), &why);
    corpus.expect(!path.isEmpty(), name, QStringLiteral("could not be made: ") + why);
    if (path.isEmpty()) continue;
    corpus.add(name, contentOf(path));
    corpus.expect(readPhotoMetadata(path).camera == QStringLiteral("Canon EOS 5D"), name, QStringLiteral("gives no camera"));
  }
  QImage plain(32, 24, QImage::Format_RGB32);
  plain.fill(Qt::gray);
  const QString taken = corpus.add(QStringLiteral("jpeg-exif-by-hand"), jpegTakenAt(plain, QStringLiteral("2021:05:01 10:20:30"), true));
  corpus.expect(readPhotoMetadata(taken).taken.has_value(), QStringLiteral("jpeg-exif-by-hand"), QStringLiteral("gives no date"));
  return corpus.problems();
}
