#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What a picture file's EXIF, XMP and IPTC blocks say, read through Exiv2 from JPEG, PNG, TIFF,
// WebP, HEIF/AVIF and camera RAW files, each value already worded as a caption shows it. A value
// the file does not give is empty.
struct PhotoMetadata {
  QString camera;       // the maker and model, "Canon EOS 5D"
  QString lens;         // the lens's model
  QString exposure;     // "1/250 s", "2 s"
  QString aperture;     // "f/2.8"
  QString iso;          // "ISO 400"
  QString focal;        // "35 mm"
  QString title;        // XMP dc:title, else the IPTC object name, else the EXIF image description
  QString description;  // XMP dc:description, else the IPTC caption, else the EXIF image description
  QString rating;       // "★★★☆☆"
  QString keywords;     // "sea, summer"
  QString gps;          // "35.6586, 139.7454", latitude and longitude in degrees
  // When the picture was taken, the camera's clock read as local time (EXIF gives no zone).
  std::optional<QDateTime> taken;
  // The values asked for by their Exiv2 keys ("Exif.Photo.FNumber"), as Exiv2 prints them.
  QHash<QString, QString> keyed;
};

// The metadata of the file at path, and the values of the Exiv2 keys asked for (each "Exif.…",
// "Xmp.…" or "Iptc.…"). A file Exiv2 cannot read, a damaged block or a file larger than any
// camera writes (256 MB) gives what could be read, or nothing: never an error, since a caption
// without a camera is still a caption.
PhotoMetadata readPhotoMetadata(const QString& path, const QStringList& keys = {});

// Only when the picture was taken, from the file's first megabyte (or a HEIF file's own EXIF and
// XMP items): enough for a JPEG's EXIF segment and a camera's TIFF or RAW directories.
std::optional<QDateTime> readDateTaken(const QString& path);
