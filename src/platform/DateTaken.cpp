#include "platform/DateTaken.h"

#include "platform/InputFile.h"
#include "platform/NativePath.h"
#include "platform/ExifDate.h"

#include <QByteArray>

#include <cerrno>
#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// The camera's clock as local time: EXIF gives no zone, and the modification times it is
// ordered with are local too.
std::optional<QDateTime> dateTimeOriginal(const QByteArray& tiff) {
  const QDateTime taken = exifDateTaken(tiff);
  if (!taken.isValid()) return std::nullopt;
  return QDateTime(taken.date(), taken.time());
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
