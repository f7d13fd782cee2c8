/*
 * Turns command-line file names into absolute paths from the current folder, refusing relative
 * ones while no current folder is known, then reports the refused names and drops the rest once
 * the event loop runs.
 */
#include "qt/OpenWithFiles.h"

#include "window/WindowTexts.h"
#include "platform/CurrentFolder.h"
#include "window/UiServices.h"
#include "qt/MainWindow.h"

#include <QDir>
#include <QTimer>

void dropFilesAfterStartUp(MainWindow& window, UiServices& ui, const QStringList& files) {
  const std::optional<QString> here = currentFolder();
  QStringList paths, refused;
  for (const QString& file : files) {
    if (!here && QDir::isRelativePath(file))
      refused << noCurrentFolderReason(file);
    else
      paths << QDir::cleanPath(QDir(here.value_or(QString())).absoluteFilePath(file));
  }
  if (paths.isEmpty() && refused.isEmpty()) return;
  // A zero-delay timer fires only after the event loop starts; the lists are captured by copy,
  // while ui is held by reference and must outlive the call.
  QTimer::singleShot(0, &window, [&window, &ui, paths, refused] {
    if (!refused.isEmpty()) ui.showMessage(refused.join(u'\n'), window_texts::programTitle());
    if (!paths.isEmpty()) window.dropFiles(paths);
  });
}
