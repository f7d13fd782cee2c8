#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

// Tells which files arrive in one folder, each once it is complete. The rule for "complete":
//  - a file renamed or moved into the folder is complete at once (the usual way to deliver a
//    file whole: write it elsewhere or under a temporary name, then rename);
//  - a file created in the folder is complete when everyone who opened it since has closed it
//    again, one of them after writing: a slow writer that pauses between bytes still holds it
//    open, so a pause never passes for the end;
//  - a hard link made in the folder to a file elsewhere is complete at once;
//  - any other file that shows up without being opened is complete once its size and
//    modification time have stayed the same for stableFor, checked every checkEvery.
// Given a check of the content (whole), a complete file is reported only once it reads whole:
// until then it is kept aside, checked again whenever a writer that opened it again closes it,
// and reported as it is once its size and modification time have stayed the same for settleFor.
// Without one, a complete file is reported at once.
// Files found by listing the folder instead, their events lost in an overflow of the kernel's
// queue or made before a start told which names are known, are reported then if they read whole
// (else kept aside as above); with no check of the content, once they are stable.
// The order kept is the order in which files became complete by their close or rename (and
// whole); files found by one listing, or found stable or settled at one check, follow in order of
// modification time, then name: the order they were most likely written in.
// Opens are counted from the kernel's events for the folder, so a writer that opened the file
// before the watch began is not seen: such a file was there at the start, and is not taken
// unless the start is told which files are known. A file once reported is not reported again
// unless it is removed and appears again. Only the names wanted() accepts are looked at, and
// only regular files are reported; a file gone before it is reported is forgotten without a
// word. Linux inotify; no widgets.
class FolderWatcher : public QObject {
 public:
  struct Timing {
    int checkEveryMs = 250;
    int stableForMs = 1000;
    // Longer than a writer is likely to pause between two opens of one file (a copy resumed, an
    // upload appended to): only a file that stays damaged waits this long.
    int settleForMs = 10000;
  };

  explicit FolderWatcher(std::function<bool(const QString& name)> wanted, Timing timing,
                         std::function<bool(const QString& path)> whole = {});
  FolderWatcher() : FolderWatcher([](const QString&) { return true; }, Timing{}) {}
  ~FolderWatcher() override;

  // Starts watching folder; the reason when it cannot be watched, else empty. Stops any earlier
  // watch. The files there now are left alone, unless known names the files an earlier watch
  // dealt with: then the others there are taken as found by listing, oldest first.
  QString start(const QString& folder, std::optional<QSet<QString>> known = std::nullopt);
  void stop();
  bool active() const { return descriptor_ >= 0; }
  // How many wanted files were there when the watch started and are left alone.
  qsizetype alreadyThere() const { return alreadyThere_; }
  // The names of the files seen and not complete yet: still open for writing, or not reading whole.
  QSet<QString> unfinished() const { return QSet<QString>(pending_.keyBegin(), pending_.keyEnd()); }

  // A complete file arrived (its full path).
  std::function<void(const QString& path)> onArrived;
  // The folder was removed, renamed or unmounted; the watch has stopped.
  std::function<void()> onFolderGone;

 private:
  struct Pending {
    int opens = 0;         // opened and not yet closed again
    bool written = false;  // a write was seen: taken at the last close, not by stability
    bool aside = false;    // complete, but it did not read whole
    qint64 size = -1;
    qint64 modified = -1;
    qint64 unchangedSince = -1;  // on clock_; -1 until first looked at
  };
  // Whether take() still asks whether the file reads whole.
  enum class Check { Content, AsItIs };

  bool watched(const QString& name) const;
  QString pathOf(const QString& name) const;
  void readEvents();
  void checkPending();
  void rescan();
  void admitFound(const QStringList& names);
  void take(const QString& name, Check check = Check::Content);
  void forget(const QString& name);
  void watchUntilStable(const QString& name);
  void setAside(const QString& name, qint64 size, qint64 modified);

  std::function<bool(const QString&)> wanted_;
  std::function<bool(const QString&)> whole_;
  Timing timing_;
  QString folder_;
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer checks_;
  // One time for every file looked at in one check, so files found together stay together.
  QElapsedTimer clock_;
  // Names not to report again: there at the start, or reported.
  QSet<QString> known_;
  QHash<QString, Pending> pending_;
  qsizetype alreadyThere_ = 0;
};
