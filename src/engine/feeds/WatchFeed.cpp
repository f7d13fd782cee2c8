#include "engine/feeds/WatchFeed.h"

#include "platform/ImageLoader.h"

#include <QDir>
#include <QTimer>

namespace {

QString comparable(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

}  // namespace

WatchFeed::WatchFeed(FolderWatcher::Timing timing)
    : watcher_([](const QString& name) { return hasPictureSuffix(name); }, timing) {
  watcher_.onArrived = [this](const QString& path) { arrived(path); };
  watcher_.onFolderGone = [this] {
    if (onFolderGone) onFolderGone();
  };
}

QString WatchFeed::start(const QString& folder) {
  queue_.clear();
  return watcher_.start(folder);
}

void WatchFeed::stop() { watcher_.stop(); }

void WatchFeed::written(const QString& path) { written_.insert(comparable(path)); }

QString WatchFeed::takeNext() { return queue_.isEmpty() ? QString() : queue_.takeFirst(); }

void WatchFeed::arrived(const QString& path) {
  if (written_.contains(comparable(path))) return;
  queue_ << QDir::toNativeSeparators(path);
  QTimer::singleShot(0, &watcher_, [this] {
    if (onWaiting && waiting()) onWaiting();
  });
}
