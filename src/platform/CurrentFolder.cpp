#include "platform/CurrentFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <memory>

#include <unistd.h>

std::optional<QString> currentFolder() {
  // getcwd with a null buffer allocates the path whatever its length (a glibc and BSD extension).
  const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
  if (!path || path.get()[0] != '/') return std::nullopt;
  return QFile::decodeName(path.get());
}

QString noCurrentFolderReason(const QString& relativePath) {
  return QCoreApplication::translate("Pixquilt", "現在のﾌｫﾙﾀﾞが見つからないため､相対ﾊﾟｽ「%1」の場所を決められません｡").arg(relativePath);
}
