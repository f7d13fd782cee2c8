#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// When a photograph was taken, as its camera wrote it: the EXIF DateTimeOriginal (else XMP's)
// of any file readDateTaken reads. EXIF gives no time zone, so the time is the camera's clock
// read as local time. A video's is its container's creation time, in local time.
// nullopt when the file has none, or cannot be read.
std::optional<QDateTime> dateTaken(const QString& path);

// The date taken, else the file's modification time; an invalid QDateTime when neither is known.
QDateTime dateTakenOrModified(const QString& path);

// The file's modification time; an invalid QDateTime when the file cannot be found.
QDateTime modificationTime(const QString& path);
