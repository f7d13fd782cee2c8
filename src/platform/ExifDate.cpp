#include "platform/ExifDate.h"

#include "platform/TiffBytes.h"

#include <optional>

namespace {

constexpr std::uint16_t kExifDirectoryTag = 0x8769;
constexpr std::uint16_t kDateTimeOriginalTag = 0x9003;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr qint64 kDateLength = 19;  // "YYYY:MM:DD HH:MM:SS"

// The entry of a tag in the directory at `directory`; nothing when it is not there.
std::optional<qint64> findEntry(const TiffBytes& bytes, qint64 directory, std::uint16_t tag) {
  if (!bytes.has(directory, 2)) return std::nullopt;
  const int entries = bytes.u16(directory);
  for (int i = 0; i < entries; ++i) {
    const qint64 entry = directory + 2 + 12 * qint64(i);
    if (!bytes.has(entry, 12)) return std::nullopt;
    if (bytes.u16(entry) == tag) return entry;
  }
  return std::nullopt;
}

// The first count characters of text as a number, or -1 when one is not a digit.
int digits(const char* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

QDateTime exifDateTaken(const QByteArray& exif) {
  const qsizetype skip = exif.startsWith(QByteArrayLiteral("Exif\0\0")) ? 6 : 0;
  const char* tiff = exif.constData() + skip;
  const qsizetype size = exif.size() - skip;
  if (size < 8) return {};
  bool bigEndian;
  if (tiff[0] == 'M' && tiff[1] == 'M' && tiff[2] == 0 && tiff[3] == '*') bigEndian = true;
  else if (tiff[0] == 'I' && tiff[1] == 'I' && tiff[2] == '*' && tiff[3] == 0) bigEndian = false;
  else return {};
  const TiffBytes bytes(tiff, size, bigEndian);
  const auto pointer = findEntry(bytes, bytes.u32(4), kExifDirectoryTag);
  if (!pointer || bytes.u16(*pointer + 2) != kTypeLong) return {};
  const auto entry = findEntry(bytes, bytes.u32(*pointer + 8), kDateTimeOriginalTag);
  if (!entry || bytes.u16(*entry + 2) != kTypeAscii || bytes.u32(*entry + 4) < kDateLength) return {};
  const qint64 at = bytes.u32(*entry + 8);
  if (!bytes.has(at, kDateLength)) return {};
  const char* text = tiff + at;
  if (text[4] != ':' || text[7] != ':' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return {};
  const QDate date(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
  const QTime time(digits(text + 11, 2), digits(text + 14, 2), digits(text + 17, 2));
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time, Qt::UTC);
}
