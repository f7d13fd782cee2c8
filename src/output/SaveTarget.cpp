#include "output/SaveTarget.h"

#include "platform/CurrentFolder.h"

#include <QDir>
#include <QFileInfo>

bool baseNameHasFolderPart(const QString& baseName) {
  return baseName.contains(u'/') || baseName.contains(QDir::separator());
}

QString saveTargetProblem(const QString& baseName, const QString& path) {
  if (baseNameHasFolderPart(baseName))
    return QStringLiteral("ﾌｧｲﾙﾈｰﾑ「%1」にはﾌｫﾙﾀﾞの区切り(%2)が含まれているため､保存先のﾌｫﾙﾀﾞの外に書き込まれてしまいます｡")
        .arg(baseName, QDir::separator());
  if (QDir::isRelativePath(path) && !currentFolder())
    return noCurrentFolderReason(path);
  return {};
}

bool somethingAt(const QString& path) {
  const QFileInfo entry(path);
  return entry.exists() || entry.isSymLink();
}
