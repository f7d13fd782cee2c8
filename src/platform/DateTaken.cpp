#include "platform/DateTaken.h"

#include "platform/NativePath.h"
#include "platform/PhotoMetadata.h"

#include <sys/stat.h>

std::optional<QDateTime> dateTaken(const QString& path) { return readDateTaken(path); }

QDateTime dateTakenOrModified(const QString& path) {
  if (const auto taken = dateTaken(path)) return *taken;
  return modificationTime(path);
}

QDateTime modificationTime(const QString& path) {
  struct stat info {};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return {};
  return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec).addMSecs(info.st_mtim.tv_nsec / 1000000);
}
