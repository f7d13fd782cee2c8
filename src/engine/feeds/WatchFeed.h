#pragma once

#include "platform/FolderWatcher.h"

#include <QSet>
#include <QStringList>

#include <functional>

// The picture files that arrive complete in a watched folder, as a queue in the order of arrival.
// Files the run wrote itself (its pages and their records) never join it. Arrivals are announced
// from the event loop, never from inside the watcher's own report, so whoever places them may let
// events run meanwhile: files arriving then wait their turn.
class WatchFeed {
 public:
  explicit WatchFeed(FolderWatcher::Timing timing = {});
  WatchFeed(const WatchFeed&) = delete;
  WatchFeed& operator=(const WatchFeed&) = delete;

  // Starts watching; the reason when the folder cannot be watched, else empty.
  QString start(const QString& folder);
  void stop();
  bool active() const { return watcher_.active(); }
  // How many picture files were there when the watch started (they are left alone).
  qsizetype alreadyThere() const { return watcher_.alreadyThere(); }

  // A file the run wrote: never to be taken as an arrival.
  void written(const QString& path);
  // The next file waiting, in the order of arrival; empty when none waits.
  QString takeNext();
  bool waiting() const { return !queue_.isEmpty(); }

  // Files wait in the queue (called once the event loop runs again after they arrived).
  std::function<void()> onWaiting;
  // The folder was removed, renamed or unmounted; the watch has stopped.
  std::function<void()> onFolderGone;

 private:
  void arrived(const QString& path);

  FolderWatcher watcher_;
  QStringList queue_;
  QSet<QString> written_;
};
