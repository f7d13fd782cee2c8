/*
 * Finds the shared image corpus beside the repository, accepting it only when its manifest.tsv
 * exists.
 */
#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>

QString corpusFolder() {
  const QString folder = QDir(QStringLiteral(PIXQUILT_REPO_ROOT)).absoluteFilePath(QStringLiteral("../shared/corpus"));
  return QFileInfo(folder + QStringLiteral("/manifest.tsv")).isFile() ? QDir::cleanPath(folder) : QString();
}
