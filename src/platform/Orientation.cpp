/*
 * Finds the EXIF orientation in a raw EXIF block or a WebP file, and turns an image upright by it.
 * fromWebp walks the RIFF chunk headers until it meets the EXIF chunk, and hands at most 64 KiB of
 * it to fromExif. fromExif reads the TIFF header's byte order, then scans the first directory's
 * twelve-byte entries for the orientation tag. Any short read, bad header or unexpected value
 * gives 0.
 */
#include "platform/Orientation.h"

#include "platform/TiffBytes.h"

#include <QTransform>

#include <cstdint>

namespace orientation {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
// An orientation sits in the first directory; a WebP EXIF chunk may carry a thumbnail after it,
// which we need not read.
constexpr qint64 kExifReadLimit = 64 * 1024;

std::uint32_t littleEndian32(const char* p) {
  return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
         std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

}  // namespace

int fromExif(const QByteArray& exif) {
  QByteArray tiff = exif;
  if (tiff.startsWith(QByteArrayLiteral("Exif\0\0"))) tiff.remove(0, 6);
  if (tiff.size() < 8) return 0;
  bool bigEndian;
  if (tiff.startsWith("MM\0*")) bigEndian = true;
  else if (tiff.startsWith("II*\0")) bigEndian = false;
  else return 0;
  const TiffBytes bytes(tiff.constData(), tiff.size(), bigEndian);
  const qint64 directory = bytes.u32(4);
  if (!bytes.has(directory, 2)) return 0;
  const int entries = bytes.u16(directory);
  for (int i = 0; i < entries; ++i) {
    // Each entry is tag, type, count and a four-byte value field; a SHORT value sits in the
    // field's first two bytes, at entry + 8.
    const qint64 entry = directory + 2 + 12 * qint64(i);
    if (!bytes.has(entry, 12)) return 0;
    if (bytes.u16(entry) != kOrientationTag) continue;
    if (bytes.u16(entry + 2) != kTypeShort || bytes.u32(entry + 4) < 1) return 0;
    const int value = bytes.u16(entry + 8);
    return value >= 1 && value <= 8 ? value : 0;
  }
  return 0;
}

int fromWebp(QIODevice& file) {
  if (!file.seek(0)) return 0;
  const QByteArray header = file.read(12);
  if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WEBP") return 0;
  qint64 at = 12;
  while (file.seek(at)) {
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return 0;
    const qint64 size = littleEndian32(chunk.constData() + 4);
    if (chunk.startsWith("EXIF")) return fromExif(file.read(std::min(size, kExifReadLimit)));
    // RIFF pads each chunk to an even length, so a 5-byte chunk moves the walk on by 8 + 5 + 1 =
    // 14 bytes.
    at += 8 + size + (size & 1);
  }
  return 0;
}

bool swapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

QImage upright(const QImage& stored, int orientation) {
  switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    // A quarter turn then a horizontal mirror maps each pixel (x, y) to (y, x), the transpose that
    // orientation 5 stores; 7 uses a vertical mirror instead.
    case 5: return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return stored.transformed(QTransform().rotate(90));
    case 7: return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
  }
}

}  // namespace orientation
