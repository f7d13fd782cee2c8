#pragma once

#include <QObject>
#include <QString>

// What the window's logic tells whoever follows it: the menu bar, the dialogs, the watched folder,
// the kept page and the Qt view. Any number of them may listen to each.
class WindowEvents : public QObject {
  Q_OBJECT

 signals:
  void mousePointerChanged();
  // A drop starts or ends, once the designed frames have followed (busy: they are off).
  void busyChanged(bool busy);
  // CANCEL was pressed while a folder is watched.
  void stopWatchingRequested();
  // The page being built was thrown away by the reset.
  void pageDiscarded();
  void autoSaveFormatChanged();
  // A file of a drop was placed, or could not be read (with the reason).
  void placed(const QString& path);
  void unreadable(const QString& path, const QString& reason);
  // Placed from only part of its data (a file cut short), with the reason.
  void placedInPart(const QString& path, const QString& reason);
  // A file of pages was written.
  void pageWritten(const QString& path);
};
