#pragma once

#include <QByteArray>
#include <QDateTime>

// The DateTimeOriginal tag of an EXIF block (a TIFF header, optionally behind "Exif\0\0"): when
// the picture was taken, as the camera's clock showed, without a zone (kept as UTC so no local
// time rule shifts it). Invalid when absent or damaged. Reads in place, copying nothing.
QDateTime exifDateTaken(const QByteArray& exif);
