#include "platform/ExifDate.h"

#include "platform/Exiv2Start.h"

#include <exiv2/exiv2.hpp>

#include <exception>

QDateTime exifDateTaken(const QByteArray& exif) {
  startExiv2();
  const qsizetype skip = exif.startsWith(QByteArrayLiteral("Exif\0\0")) ? 6 : 0;
  if (exif.size() - skip < 8) return {};
  Exiv2::ExifData data;
  try {
    Exiv2::ExifParser::decode(data, reinterpret_cast<const Exiv2::byte*>(exif.constData() + skip), uint32_t(exif.size() - skip));
    const auto taken = data.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
    if (taken == data.end()) return {};
    return exifClockTime(QString::fromStdString(taken->toString()));
  } catch (const std::exception&) {
    return {};  // a block too damaged to read
  }
}

QDateTime exifClockTime(const QString& text) {
  // The tag is 20 bytes with its closing NUL, which some writers leave in the text.
  const QDateTime time = QDateTime::fromString(text.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  return time.isValid() ? QDateTime(time.date(), time.time(), Qt::UTC) : QDateTime();
}
