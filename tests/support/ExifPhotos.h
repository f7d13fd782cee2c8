#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A JPEG file's bytes carrying an EXIF block with DateTimeOriginal ("YYYY:MM:DD HH:MM:SS"), as a
// camera writes it; bigEndian picks the block's byte order ("MM" or "II").
QByteArray jpegTakenAt(const QImage& image, const QString& dateTimeOriginal, bool bigEndian = false);

// Writes bytes to path; false when it cannot.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Sets a file's modification time to secondsSinceEpoch.
bool setModified(const QString& path, qint64 secondsSinceEpoch);
