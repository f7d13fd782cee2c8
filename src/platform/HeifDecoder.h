#pragma once

#include "platform/ImageLoader.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <optional>

class InputFile;

// HEIF files (HEIC from phones, AVIF) decode through libheif: the primary image, with the
// rotation, mirroring and cropping its container gives applied once by libheif (an EXIF
// orientation inside such a file describes the coded picture before those, so it is never
// applied on top), its colour profile attached for the loader's conversion to sRGB, alpha kept.
namespace heif_decoder {

// The file name suffixes of HEIF files (heic, heif, hif, avif).
QStringList suffixes();

// Whether the first bytes of a file (at least 12) are a HEIF file libheif reads.
bool isHeif(const QByteArray& head);

// The primary image upright. When one of the file's embedded thumbnails (same aspect) already
// covers the picture as drawn into area (fitted or covering), that thumbnail is decoded instead of the full image;
// natural is always the primary image's upright size. A full image drawn smaller is reduced as
// loadPicture says with drawnAs, and decoded by one thread at a time. A file that declares more
// pixels than the budget is refused before anything is decoded; a damaged or truncated one with
// the reason.
LoadResult decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs = std::nullopt);

// The EXIF and XMP blocks of a HEIF file's primary image, as libheif hands them over: exif from
// its TIFF header on, xmp as the XML packet. Empty where the file has none, cannot be read, or
// keeps a block larger than any camera writes.
struct MetadataBlocks {
  QByteArray exif;
  QByteArray xmp;
};
MetadataBlocks metadataBlocks(const InputFile& file);

}  // namespace heif_decoder
