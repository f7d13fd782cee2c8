#include "platform/DateTaken.h"

#include "platform/InputFile.h"
#include "platform/NativePath.h"
#include "platform/TiffBytes.h"

#include <QByteArray>

#include <cerrno>
#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint16_t kExifDirectoryTag = 0x8769;
constexpr std::uint16_t kDateTimeOriginalTag = 0x9003;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
// An EXIF segment is at most 64 KB; a TIFF file's directories are where its first bytes point,
// and a camera's TIFF keeps them near the start.
constexpr qint64 kReadLimit = 256 * 1024;

QByteArray readStart(const InputFile& file, qint64 limit) {
  QByteArray bytes(qsizetype(std::min(limit, file.size())), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(file.descriptor(), bytes.data() + got, size_t(bytes.size() - got), got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  bytes.truncate(got);
  return bytes;
}

// The TIFF structure inside a JPEG's EXIF segment, or empty.
QByteArray exifOfJpeg(const QByteArray& file) {
  qsizetype at = 2;
  while (at + 4 <= file.size() && std::uint8_t(file[at]) == 0xFF) {
    const auto marker = std::uint8_t(file[at + 1]);
    const qsizetype length = std::uint8_t(file[at + 2]) << 8 | std::uint8_t(file[at + 3]);
    if (marker == 0xDA || marker == 0xD9 || length < 2) break;  // the picture data begins
    const QByteArray segment = file.mid(at + 4, length - 2);
    if (marker == 0xE1 && segment.startsWith(QByteArrayLiteral("Exif\0\0"))) return segment.mid(6);
    at += 2 + length;
  }
  return {};
}

// The value of one entry of the directory at offset, as the entry's offset; -1 when absent.
qint64 entryOf(const TiffBytes& bytes, qint64 directory, std::uint16_t tag) {
  if (!bytes.has(directory, 2)) return -1;
  const int entries = bytes.u16(directory);
  for (int i = 0; i < entries; ++i) {
    const qint64 entry = directory + 2 + 12 * qint64(i);
    if (!bytes.has(entry, 12)) return -1;
    if (bytes.u16(entry) == tag) return entry;
  }
  return -1;
}

std::optional<QDateTime> dateTimeOriginal(const QByteArray& tiff) {
  bool bigEndian;
  if (tiff.startsWith("MM\0*")) bigEndian = true;
  else if (tiff.startsWith("II*\0")) bigEndian = false;
  else return std::nullopt;
  const TiffBytes bytes(tiff.constData(), tiff.size(), bigEndian);
  const qint64 pointer = entryOf(bytes, bytes.u32(4), kExifDirectoryTag);
  if (pointer < 0 || bytes.u16(pointer + 2) != kTypeLong) return std::nullopt;
  const qint64 entry = entryOf(bytes, bytes.u32(pointer + 8), kDateTimeOriginalTag);
  if (entry < 0 || bytes.u16(entry + 2) != kTypeAscii) return std::nullopt;
  // "YYYY:MM:DD HH:MM:SS" and its terminating zero: 20 bytes, never inline in the entry.
  const qint64 count = bytes.u32(entry + 4);
  const qint64 at = bytes.u32(entry + 8);
  if (count < 19 || !bytes.has(at, 19)) return std::nullopt;
  const QDateTime taken =
      QDateTime::fromString(QString::fromLatin1(bytes.data() + at, 19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  if (!taken.isValid()) return std::nullopt;
  return taken;
}

QDateTime modifiedAt(const struct stat& info) {
  return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec).addMSecs(info.st_mtim.tv_nsec / 1000000);
}

std::optional<QDateTime> dateTakenOf(const InputFile& file) {
  const QByteArray start = readStart(file, kReadLimit);
  if (start.startsWith("\xFF\xD8")) return dateTimeOriginal(exifOfJpeg(start));
  return dateTimeOriginal(start);
}

}  // namespace

std::optional<QDateTime> dateTaken(const QString& path) {
  const InputFile file(path);
  if (!file.error().isEmpty()) return std::nullopt;
  return dateTakenOf(file);
}

QDateTime dateTakenOrModified(const QString& path) {
  const InputFile file(path);
  if (!file.error().isEmpty()) return {};
  if (const auto taken = dateTakenOf(file)) return *taken;
  struct stat info {};
  if (::fstat(file.descriptor(), &info) != 0) return {};
  return modifiedAt(info);
}

QDateTime modificationTime(const QString& path) {
  struct stat info {};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return {};
  return modifiedAt(info);
}
