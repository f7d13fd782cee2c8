#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The DateTimeOriginal tag of an EXIF block (a TIFF header, optionally behind "Exif\0\0"), read
// through Exiv2: when the picture was taken, as the camera's clock showed, without a zone (kept
// as UTC so no local time rule shifts it). Invalid when absent or damaged.
QDateTime exifDateTaken(const QByteArray& exif);

// An EXIF date and time ("YYYY:MM:DD HH:MM:SS") as UTC; invalid when it is not one, as a camera
// without a set clock leaves it ("    :  :     :  :  ", "0000:00:00 00:00:00").
QDateTime exifClockTime(const QString& text);
