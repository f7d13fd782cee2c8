#include "platform/FolderWatcher.h"

#include "platform/FolderFiles.h"
#include "platform/NativePath.h"
#include "platform/ReasonTexts.h"

#include <QDir>
#include <QSocketNotifier>

#include <cerrno>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
constexpr std::uint32_t kWatched = IN_CREATE | IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MOVED_TO |
                                   IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR |
                                   IN_EXCL_UNLINK;

struct FileState {
  bool regular = false;
  qint64 size = -1, modified = -1;
};

FileState stateOf(const QString& path) {
  struct stat info{};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return {};
  return {S_ISREG(info.st_mode), qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace

FolderWatcher::FolderWatcher(std::function<bool(const QString& name)> wanted, Timing timing)
    : wanted_(std::move(wanted)), timing_(timing) {
  checks_.setInterval(timing_.checkEveryMs);
  connect(&checks_, &QTimer::timeout, this, [this] { checkPending(); });
}

FolderWatcher::~FolderWatcher() { stop(); }

QString FolderWatcher::start(const QString& folder) {
  stop();
  descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (descriptor_ < 0) return reason_texts::system(errno);
  if (::inotify_add_watch(descriptor_, native_path::encode(folder).constData(), kWatched) < 0) {
    const int error = errno;
    stop();
    return reason_texts::system(error);
  }
  folder_ = folder;
  // Listed after the watch is set, so a file made in between is either listed or reported.
  alreadyThere_ = 0;
  for (const QString& name : folder_files::readableFileNames(folder)) {
    known_.insert(name);
    if (wanted_(name)) ++alreadyThere_;
  }
  notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
  return {};
}

void FolderWatcher::stop() {
  notifier_.reset();
  checks_.stop();
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  known_.clear();
  pending_.clear();
}

void FolderWatcher::readEvents() {
  alignas(inotify_event) char buffer[64 * 1024];
  bool gone = false;
  while (active()) {
    const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
    if (length < 0 && errno == EINTR) continue;
    if (length <= 0) break;
    for (const char* at = buffer; at < buffer + length && active();) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      if (event->mask & IN_Q_OVERFLOW) {
        rescan();
        continue;
      }
      if (event->mask & kFolderGone) gone = true;
      if (gone || event->len == 0) continue;
      const QString name = native_path::decode(QByteArray(event->name));
      if (name.startsWith(u'.') || !wanted_(name)) continue;
      const auto found = pending_.find(name);
      const bool isPending = found != pending_.end();
      if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
        forget(name);
      } else if (event->mask & IN_MOVED_TO) {
        forget(name);
        take(name);
      } else if (event->mask & IN_CREATE) {
        if (!known_.contains(name)) watchUntilStable(name);
      } else if (!isPending) {
        // Closed after a write, with no creation seen (lost in an overflow): complete now.
        if ((event->mask & IN_CLOSE_WRITE) && !known_.contains(name)) take(name);
      } else if (event->mask & IN_OPEN) {
        ++found->opens;
      } else if (event->mask & IN_MODIFY) {
        found->written = true;
      } else if (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
        found->opens = std::max(0, found->opens - 1);
        if (event->mask & IN_CLOSE_WRITE) found->written = true;
        if (found->opens == 0 && found->written) take(name);
      }
    }
  }
  if (!gone || !active()) return;
  stop();
  if (onFolderGone) onFolderGone();
}

void FolderWatcher::watchUntilStable(const QString& name) {
  pending_.insert(name, Pending{});
  if (!checks_.isActive()) checks_.start();
}

void FolderWatcher::checkPending() {
  QStringList stable;
  for (auto it = pending_.begin(); it != pending_.end();) {
    Pending& file = *it;
    const FileState now = stateOf(QDir(folder_).filePath(it.key()));
    if (!now.regular) {
      it = pending_.erase(it);
      continue;
    }
    if (file.opens == 0 && !file.written) {
      if (now.size != file.size || now.modified != file.modified || !file.unchanged.isValid()) {
        file.size = now.size;
        file.modified = now.modified;
        file.unchanged.start();
      } else if (file.unchanged.elapsed() >= timing_.stableForMs) {
        stable << it.key();
      }
    }
    ++it;
  }
  for (const QString& name : stable) take(name);
  if (pending_.isEmpty()) checks_.stop();
}

// After an overflow the events of some files are lost: every file not yet known is judged by
// the stability rule alone.
void FolderWatcher::rescan() {
  for (Pending& file : pending_) {
    file.opens = 0;
    file.written = false;
  }
  for (const QString& name : folder_files::readableFileNames(folder_))
    if (!known_.contains(name) && !pending_.contains(name) && !name.startsWith(u'.') && wanted_(name))
      watchUntilStable(name);
}

// Reported last: the receiver may stop the watch.
void FolderWatcher::take(const QString& name) {
  if (!active()) return;
  pending_.remove(name);
  const QString path = QDir(folder_).filePath(name);
  if (!stateOf(path).regular) return;
  known_.insert(name);
  if (onArrived) onArrived(path);
}

void FolderWatcher::forget(const QString& name) {
  known_.remove(name);
  pending_.remove(name);
}
