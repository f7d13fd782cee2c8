/*
 * Splits a folder from a path and ensures a trailing separator.
 */
#include "platform/FilePathCommands.h"

#include <QDir>

QString GetFolderPath(QString path) {
  const qsizetype lastSeparator = path.lastIndexOf(QDir::separator());
  if (lastSeparator < 0) return {};
  // Example: "/a/b.jpg" gives "/a/"; "/x" gives "" and then "/".
  return AddBackslash(path.left(lastSeparator));
}

QString AddBackslash(QString text) {
  if (text.endsWith(QDir::separator())) return text;
  return text + QDir::separator();
}
