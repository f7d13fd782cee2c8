#pragma once

#include "platform/FolderWatcher.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

// The picture files that arrive in a watched folder, as a queue in the order they arrive whole:
// a file closed by its writer waits aside until it reads whole (see whole_file::isWhole), or
// until it has stayed unchanged for the settle time and is taken as it is; one gone meanwhile is
// forgotten without a word. After the kernel lost events (too many files at once), the files
// found again by listing the folder join in order of modification time, then name.
// Files the run wrote itself (its pages and their records) never join it. Arrivals are announced
// from the event loop, never from inside the watcher's own report, so whoever places them may let
// events run meanwhile: files arriving then wait their turn.
class WatchFeed {
 public:
  explicit WatchFeed(FolderWatcher::Timing timing = {});
  WatchFeed(const WatchFeed&) = delete;
  WatchFeed& operator=(const WatchFeed&) = delete;

  // Starts watching; the reason when the folder cannot be watched, else empty. Without known,
  // the picture files there already are left alone (and counted). With known, the names (in the
  // folder) of the files an earlier watch of it dealt with, the picture files there that are not
  // among them join the queue before start returns, oldest first (modification time, then name);
  // one that does not read whole yet waits aside like any arrival.
  QString start(const QString& folder, std::optional<QSet<QString>> known = std::nullopt);
  void stop();
  bool active() const { return watcher_.active(); }
  // How many picture files were there when the watch started and are left alone.
  qsizetype alreadyThere() const { return watcher_.alreadyThere(); }

  // A file the run wrote: never to be taken as an arrival.
  void written(const QString& path);
  // The next file waiting, in the order of arrival; empty when none waits.
  QString takeNext();
  bool waiting() const { return !queue_.isEmpty(); }
  // How many arrived whole and were not taken (kept once the watch stops, until it starts again).
  qsizetype unfinished() const { return queue_.size(); }
  // The names of the files still being written (or not reading whole yet), while it watches.
  QSet<QString> beingWritten() const { return watcher_.unfinished(); }

  // Files wait in the queue (called once the event loop runs again after they arrived).
  std::function<void()> onWaiting;
  // The folder was removed, renamed or unmounted; the watch has stopped.
  std::function<void()> onFolderGone;

 private:
  void arrived(const QString& path);
  bool whole(const QString& path) const;

  FolderWatcher watcher_;
  QStringList queue_;
  QSet<QString> written_;
};
