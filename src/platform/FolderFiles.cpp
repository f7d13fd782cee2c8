/*
 * Lists and inspects folders with POSIX calls on each path's native bytes, encoding paths and
 * decoding names through native_path. namesWhere opens the folder, skips dot-names, stats each
 * entry relative to the open folder (following links) and keeps those its predicate accepts;
 * readableFileNames and subfolderNames are predicates on it. The other functions stat one path.
 */
#include "platform/FolderFiles.h"

#include "platform/NativePath.h"

#include <QDir>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace folder_files {

bool isFolder(const QString& path) {
  struct stat info{};
  return ::stat(native_path::encode(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// The names of the entries of folder, hidden ones left out, that wanted accepts.
template <typename Wanted>
QStringList namesWhere(const QString& folder, Wanted wanted) {
  QStringList names;
  // closedir runs on every return, including the early one.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(native_path::encode(folder).constData()), ::closedir);
  if (!listing) return names;
  const int folderDescriptor = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    if (entry->d_name[0] == '.') continue;
    struct stat info{};
    // An entry removed between readdir and fstatat fails the stat and is skipped.
    if (::fstatat(folderDescriptor, entry->d_name, &info, 0) != 0 || !wanted(folderDescriptor, entry->d_name, info))
      continue;
    names << native_path::decode(QByteArray(entry->d_name));
  }
  return names;
}

}  // namespace

QStringList readableFileNames(const QString& folder) {
  return namesWhere(folder, [](int folderDescriptor, const char* name, const struct stat& info) {
    // Read access is checked relative to the open folder, not by rebuilding the path.
    return S_ISREG(info.st_mode) && ::faccessat(folderDescriptor, name, R_OK, 0) == 0;
  });
}

QStringList subfolderNames(const QString& folder) {
  return namesWhere(folder, [](int, const char*, const struct stat& info) { return S_ISDIR(info.st_mode); });
}

QString canonicalFolder(const QString& folder) {
  const QString resolved = QFileInfo(folder).canonicalFilePath();
  // canonicalFilePath is empty when the folder no longer exists.
  return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : resolved;
}

qint64 modifiedNs(const QString& path) {
  struct stat info{};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return -1;
  // For example, 2 s and 5 ns give 2000000005.
  return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

QByteArray folderIdentity(const QString& folder) {
  struct stat info{};
  if (::stat(native_path::encode(folder).constData(), &info) != 0) return {};
  // For example, device 2049 and inode 17 give "2049:17".
  return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
}

}  // namespace folder_files
