#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

// Tells which files arrive in one folder, each once it is complete, in the order they become
// complete. The rule for "complete":
//  - a file renamed or moved into the folder is complete at once (the usual way to deliver a
//    file whole: write it elsewhere or under a temporary name, then rename);
//  - a file created in the folder is complete when everyone who opened it since has closed it
//    again, one of them after writing: a slow writer that pauses between bytes still holds it
//    open, so a pause never passes for the end;
//  - a file that shows up without being opened (a hard link, or one found after the kernel's
//    event queue overflowed) is complete once its size and modification time have stayed the
//    same for stableFor, checked every checkEvery.
// Opens are counted from the kernel's events for the folder, so a writer that opened the file
// before the watch began is not seen: such a file was there at the start, and is not taken. Files present when the watch starts are not reported, nor is a file once reported
// unless it is removed and appears again. Only the names wanted() accepts are looked at, and only
// regular files are reported. Linux inotify; no widgets.
class FolderWatcher : public QObject {
 public:
  struct Timing {
    int checkEveryMs = 250;
    int stableForMs = 1000;
  };

  explicit FolderWatcher(std::function<bool(const QString& name)> wanted, Timing timing);
  FolderWatcher() : FolderWatcher([](const QString&) { return true; }, Timing{}) {}
  ~FolderWatcher() override;

  // Starts watching folder; the reason when it cannot be watched, else empty. Stops any earlier watch.
  QString start(const QString& folder);
  void stop();
  bool active() const { return descriptor_ >= 0; }
  // How many wanted files were there when the watch started.
  qsizetype alreadyThere() const { return alreadyThere_; }

  // A complete file arrived (its full path).
  std::function<void(const QString& path)> onArrived;
  // The folder was removed, renamed or unmounted; the watch has stopped.
  std::function<void()> onFolderGone;

 private:
  struct Pending {
    int opens = 0;         // opened and not yet closed again
    bool written = false;  // a write was seen: taken at the last close, not by stability
    qint64 size = -1;
    qint64 modified = -1;
    QElapsedTimer unchanged;
  };
  void readEvents();
  void checkPending();
  void rescan();
  void take(const QString& name);
  void forget(const QString& name);
  void watchUntilStable(const QString& name);

  std::function<bool(const QString&)> wanted_;
  Timing timing_;
  QString folder_;
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer checks_;
  // Names not to report again: there at the start, or reported.
  QSet<QString> known_;
  QHash<QString, Pending> pending_;
  qsizetype alreadyThere_ = 0;
};
