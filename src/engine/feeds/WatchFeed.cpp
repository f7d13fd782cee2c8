/*
 * Wraps a FolderWatcher that passes only picture-suffixed names and asks whole() whether a file is
 * complete; arrivals the run did not write join queue_, and onWaiting fires later from the event
 * loop.
 */
#include "engine/feeds/WatchFeed.h"

#include "platform/ImageLoader.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QTimer>

namespace {

// Cleaned and with forward slashes, so "dir/./a.jpg" and "dir/a.jpg" match one entry in written_.
QString comparable(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

}  // namespace

WatchFeed::WatchFeed(FolderWatcher::Timing timing)
    : watcher_([](const QString& name) { return hasPictureSuffix(name); }, timing,
               [this](const QString& path) { return whole(path); }) {
  watcher_.onArrived = [this](const QString& path) { arrived(path); };
  watcher_.onFolderGone = [this] {
    if (onFolderGone) onFolderGone();
  };
}

QString WatchFeed::start(const QString& folder, std::optional<QSet<QString>> known) {
  // Files left from an earlier watch are dropped before the new start can queue any.
  queue_.clear();
  return watcher_.start(folder, std::move(known));
}

void WatchFeed::stop() { watcher_.stop(); }

void WatchFeed::written(const QString& path) { written_.insert(comparable(path)); }

QString WatchFeed::takeNext() { return queue_.isEmpty() ? QString() : queue_.takeFirst(); }

// The run's own pages are passed over on arrival: never read for nothing.
bool WatchFeed::whole(const QString& path) const {
  return written_.contains(comparable(path)) || whole_file::isWhole(path);
}

void WatchFeed::arrived(const QString& path) {
  if (written_.contains(comparable(path))) return;
  queue_ << QDir::toNativeSeparators(path);
  // A zero timer defers the call to the event loop; waiting() is checked again because a handler
  // may have emptied the queue meanwhile.
  QTimer::singleShot(0, &watcher_, [this] {
    if (onWaiting && waiting()) onWaiting();
  });
}
