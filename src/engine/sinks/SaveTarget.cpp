/*
 * Checks a base name and a path before anything is written, and tells whether anything stands at a
 * path.
 */
#include "engine/sinks/SinkTexts.h"
#include "engine/sinks/SaveTarget.h"

#include "platform/CurrentFolder.h"

#include <QDir>
#include <QFileInfo>

bool baseNameHasFolderPart(const QString& baseName) {
  // '/' is refused on every platform, and so is the native separator where it is a different
  // character.
  return baseName.contains(u'/') || baseName.contains(QDir::separator());
}

bool baseNameIsAFolderName(const QString& baseName) { return baseName == u"." || baseName == u".."; }

QString saveTargetProblem(const QString& baseName, const QString& path) {
  if (baseNameHasFolderPart(baseName))
    return sink_texts::baseNameHoldsSeparator(baseName, QDir::separator());
  if (baseNameIsAFolderName(baseName)) return sink_texts::baseNameIsAFolderName(baseName);
  // Only a relative path depends on the current folder.
  if (QDir::isRelativePath(path) && !currentFolder())
    return noCurrentFolderReason(path);
  return {};
}

bool somethingAt(const QString& path) {
  const QFileInfo entry(path);
  // exists() follows links, so a dangling link reads as missing; isSymLink still counts it.
  return entry.exists() || entry.isSymLink();
}
