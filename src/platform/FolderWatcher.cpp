#include "platform/FolderWatcher.h"

#include "platform/FolderFiles.h"
#include "platform/NativePath.h"
#include "platform/ReasonTexts.h"

#include <QDir>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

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
  bool linked = false;  // it has another name too: a hard link, whose data was there before it
};

FileState stateOf(const QString& path) {
  struct stat info{};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return {};
  return {S_ISREG(info.st_mode), qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          info.st_nlink > 1};
}

}  // namespace

FolderWatcher::FolderWatcher(std::function<bool(const QString& name)> wanted, Timing timing,
                             std::function<bool(const QString& path)> whole)
    : wanted_(std::move(wanted)), whole_(std::move(whole)), timing_(timing) {
  checks_.setInterval(timing_.checkEveryMs);
  connect(&checks_, &QTimer::timeout, this, [this] { checkPending(); });
}

FolderWatcher::~FolderWatcher() { stop(); }

QString FolderWatcher::start(const QString& folder, std::optional<QSet<QString>> known) {
  stop();
  descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (descriptor_ < 0) return reason_texts::system(errno);
  if (::inotify_add_watch(descriptor_, native_path::encode(folder).constData(), kWatched) < 0) {
    const int error = errno;
    stop();
    return reason_texts::system(error);
  }
  folder_ = folder;
  clock_.start();
  notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
  // Listed after the watch is set, so a file made in between is either listed or reported.
  alreadyThere_ = 0;
  QStringList unknown;
  for (const QString& name : folder_files::readableFileNames(folder)) {
    if (known && !known->contains(name)) {
      if (watched(name)) unknown << name;
      continue;
    }
    known_.insert(name);
    if (watched(name)) ++alreadyThere_;
  }
  admitFound(unknown);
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
      if (!watched(name)) continue;
      const auto found = pending_.find(name);
      const bool isPending = found != pending_.end();
      if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
        forget(name);
      } else if (event->mask & IN_MOVED_TO) {
        forget(name);
        take(name);
      } else if (event->mask & IN_CREATE) {
        // A hard link made into the folder brings a file already written: complete at once.
        if (!known_.contains(name)) stateOf(pathOf(name)).linked ? take(name) : watchUntilStable(name);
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

bool FolderWatcher::watched(const QString& name) const { return !name.startsWith(u'.') && wanted_(name); }

QString FolderWatcher::pathOf(const QString& name) const { return QDir(folder_).filePath(name); }

void FolderWatcher::watchUntilStable(const QString& name) {
  pending_.insert(name, Pending{});
  if (!checks_.isActive()) checks_.start();
}

void FolderWatcher::setAside(const QString& name, qint64 size, qint64 modified) {
  pending_.insert(name, Pending{.aside = true, .size = size, .modified = modified, .unchangedSince = clock_.elapsed()});
  if (!checks_.isActive()) checks_.start();
}

// A file a writer still holds open waits for its close; any other is judged by how long it has
// stayed unchanged. One set aside is read again only when a writer closes it: a change comes with
// events, and one made without them (through a link in another folder) settles like any other.
void FolderWatcher::checkPending() {
  const qint64 now = clock_.elapsed();
  std::vector<std::tuple<qint64, QString, Check>> due;  // modified, name: the order they are taken in
  for (auto it = pending_.begin(); it != pending_.end();) {
    Pending& file = *it;
    const FileState state = stateOf(pathOf(it.key()));
    if (!state.regular) {
      it = pending_.erase(it);
      continue;
    }
    if (file.opens == 0 && !file.written) {
      if (state.size != file.size || state.modified != file.modified || file.unchangedSince < 0) {
        file.size = state.size;
        file.modified = state.modified;
        file.unchangedSince = now;
      } else if (now - file.unchangedSince >= (file.aside ? timing_.settleForMs : timing_.stableForMs)) {
        due.emplace_back(state.modified, it.key(), file.aside ? Check::AsItIs : Check::Content);
      }
    }
    ++it;
  }
  std::sort(due.begin(), due.end());
  for (const auto& [modified, name, check] : due) take(name, check);
  if (pending_.isEmpty()) checks_.stop();
}

// After an overflow the events of some files are lost: every file not yet reported is found
// again by listing, and no count of opens is trusted.
void FolderWatcher::rescan() {
  QStringList unknown;
  for (const QString& name : folder_files::readableFileNames(folder_))
    if (!known_.contains(name) && watched(name)) unknown << name;
  admitFound(unknown);
}

void FolderWatcher::admitFound(const QStringList& names) {
  std::vector<std::pair<qint64, QString>> found;
  for (const QString& name : names) found.emplace_back(stateOf(pathOf(name)).modified, name);
  std::sort(found.begin(), found.end());
  for (const auto& [modified, name] : found) whole_ ? take(name) : watchUntilStable(name);
}

// Reported last: the receiver may stop the watch.
void FolderWatcher::take(const QString& name, Check check) {
  if (!active()) return;
  const QString path = pathOf(name);
  const FileState state = stateOf(path);
  if (!state.regular) {
    pending_.remove(name);
    return;
  }
  if (check == Check::Content && whole_ && !whole_(path)) {
    setAside(name, state.size, state.modified);
    return;
  }
  pending_.remove(name);
  known_.insert(name);
  if (onArrived) onArrived(path);
}

void FolderWatcher::forget(const QString& name) {
  known_.remove(name);
  pending_.remove(name);
}
