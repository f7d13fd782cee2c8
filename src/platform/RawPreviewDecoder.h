#pragma once

#include "platform/ImageLoader.h"

#include <QSize>
#include <QString>
#include <QStringList>

class InputFile;

// Camera RAW files (DNG, CR2, CR3, NEF, ARW, RAF, ORF, RW2) show their embedded JPEG preview,
// the picture the camera itself made for its screen: LibRaw finds it, and our own scaled JPEG
// decoder decodes it, so a RAW costs what a JPEG of the preview's size costs. The sensor data is
// never developed; a RAW without a JPEG preview is refused with that reason.
namespace raw_preview {

// The file name suffixes of the RAW formats above.
QStringList suffixes();

// Whether a file's name marks it as one of them.
bool hasRawSuffix(const QString& path);

// LibRaw's flip (dcraw's code: 0 upright, 3 half turn, 5 quarter turn anticlockwise, 6 clockwise,
// 1, 2, 4 and 7 mirrored) as an EXIF orientation, 1 when unknown.
int orientationOfFlip(int flip);

// The preview upright by the orientation the RAW's metadata gives (the preview's own EXIF, which
// some cameras copy from the RAW, is not applied on top), reduced as a JPEG would be for area;
// natural is the preview's upright size.
LoadResult decode(const InputFile& file, DrawArea area);

}  // namespace raw_preview
