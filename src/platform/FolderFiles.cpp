#include "platform/FolderFiles.h"

#include "platform/NativePath.h"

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

QStringList readableFileNames(const QString& folder) {
  QStringList names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(native_path::encode(folder).constData()), ::closedir);
  if (!listing) return names;
  const int folderDescriptor = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    if (entry->d_name[0] == '.') continue;
    struct stat info{};
    if (::fstatat(folderDescriptor, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::faccessat(folderDescriptor, entry->d_name, R_OK, 0) != 0) continue;
    names << native_path::decode(QByteArray(entry->d_name));
  }
  return names;
}

}  // namespace folder_files
