#pragma once

#include "engine/feeds/WatchFeed.h"
#include "engine/watch/WatchJournal.h"
#include "engine/watch/WatchedPage.h"

#include <QSet>
#include <QString>

#include <functional>



// A watched folder placed into a page, for either front end: every picture file that arrives
// whole is placed in the order of arrival, and what the watch has dealt with is kept so that a
// watch of the same folder started again after any stop, a crash included, places every file
// once, those that arrived meanwhile first.
// The rule that makes that so: a file is recorded in the journal only once the page holding it is
// on disk, either the page being built, kept after every file, or the saved page it filled. A
// write that fails (the kept page, the journal, a page) ends the watch with the reason; the file
// is then known from the kept page or placed again at the next start, never lost.
class WatchSession {
 public:
  struct Setup {
    QString folder;
    QString keptPagePath;  // the page being built, kept after every file
    QString journalPath;   // the names dealt with
    bool placeExisting = false;  // at a first start, the pictures there are placed, not left alone
    // The kept page is the watch's own, never a drop's: found without its journal, it tells
    // that the watch ran before (see WatchJournal::Fresh).
    bool keptPageIsTheWatchs = true;
    FolderWatcher::Timing timing;
  };
  WatchSession(WatchedPage& page, Setup setup);

  // Opens the journal and learns which files of the folder were dealt with: the journal's names,
  // the cells of the page being built (taken up by the front end before), the file its kept page
  // names last, and onPages, files on pages on disk the journal may not know yet (a PDF's pages
  // taken up after a crash). The reason when no journal can be kept: the watch must not start then.
  QString open(const QStringList& onPages = {});
  // How many pictures were there at a first start and are left alone.
  qsizetype leftAlone() const { return leftAlone_; }
  // Starts watching; the files that arrived while no watch ran are the first to wait. The reason
  // when the folder cannot be watched.
  QString watch();
  // Ends the watch once the file being placed is done.
  void stop();
  bool active() const { return running_; }
  bool placing() const { return placing_; }
  const QString& folder() const { return setup_.folder; }

  // Places the files waiting, one after another, until none waits or the watch is to stop.
  // Called when files arrive (onWaiting); the front end may defer it while it is busy.
  void placeWaiting();
  // A file the run wrote: never taken for an arrival, and recorded when it lies in the folder.
  void pageWritten(const QString& path);

  bool folderGone() const { return folderGone_; }
  // Why the watch ended by itself: what could not be written, and why. Empty otherwise.
  const QString& failure() const { return failure_; }
  bool failed() const { return failed_; }
  // The picture files in the folder not dealt with and not being written when the watch ended:
  // the next start places them.
  qsizetype stillWaiting() const;

  // Files wait to be placed (from the event loop); by default they are placed at once.
  std::function<void()> onWaiting;
  // After each file: a stop asked meanwhile (a signal) is let in.
  std::function<void()> betweenFiles;
  // The watch has ended: asked to, the folder went away, or a write failed.
  std::function<void()> onEnded;

 private:
  QString relativeName(const QString& path) const;
  void keep(const QString& path, WatchedPage::Placed placed);
  void fail(const QString& reason);
  void finish();

  WatchedPage& page_;
  Setup setup_;
  QString canonicalFolder_;
  WatchFeed feed_;
  WatchJournal journal_;
  QSet<QString> known_;
  QSet<QString> beingWritten_;  // names still being written when the watch ended
  qsizetype leftAlone_ = 0;
  bool running_ = false;
  bool placing_ = false;
  bool stopAsked_ = false;
  bool folderGone_ = false;
  bool failed_ = false;
  QString failure_;
};
