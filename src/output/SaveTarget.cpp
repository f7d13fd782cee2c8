/*
 * Checks a save target before writing and gives the user's reason when it cannot be used, or empty
 * when it can.
 */
#include "output/SaveTarget.h"

#include "app/WindowTexts.h"
#include "platform/CurrentFolder.h"

#include <QDir>
#include <QFileInfo>

bool baseNameHasFolderPart(const QString& baseName) {
  // '/' is refused too, even where the native separator differs.
  return baseName.contains(u'/') || baseName.contains(QDir::separator());
}

QString saveTargetProblem(const QString& baseName, const QString& path) {
  if (baseNameHasFolderPart(baseName))
    return window_texts::baseNameHoldsSeparator(baseName, QDir::separator());
  if (QDir::isRelativePath(path) && !currentFolder())
    return noCurrentFolderReason(path);
  return {};
}

bool somethingAt(const QString& path) {
  const QFileInfo entry(path);
  // exists() follows links, so a dangling link counts only through isSymLink().
  return entry.exists() || entry.isSymLink();
}
