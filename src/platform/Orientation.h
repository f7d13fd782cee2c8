#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

// EXIF orientation: 1 is upright, 2 to 8 the mirrored and rotated ways a camera stores a picture,
// 0 unknown. Readers for the places where Qt leaves the tag to us, and the turn that undoes it.
namespace orientation {

// The Orientation tag of an EXIF block: a TIFF header and its first directory, optionally behind
// the "Exif\0\0" marker. 0 when absent, damaged or out of range.
int fromExif(const QByteArray& exif);

// The orientation in a WebP file's EXIF chunk, found by walking the RIFF chunk headers only
// (from the file's start, whatever the device's position).
int fromWebp(QIODevice& file);

// Whether the orientation turns the picture a quarter, so width and height trade places.
bool swapsAxes(int orientation);

// The stored picture turned and mirrored so it stands upright.
QImage upright(const QImage& stored, int orientation);

}  // namespace orientation
