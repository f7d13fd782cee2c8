#include "qt/OpenWithFiles.h"

#include "qt/MainWindow.h"

#include <QFileInfo>
#include <QTimer>

void dropFilesAfterStartUp(MainWindow& window, const QStringList& files) {
  QStringList paths;
  for (const QString& file : files) paths << QFileInfo(file).absoluteFilePath();
  if (paths.isEmpty()) return;
  QTimer::singleShot(0, &window, [&window, paths] { window.dropFiles(paths); });
}
