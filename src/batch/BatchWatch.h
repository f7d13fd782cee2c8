#pragma once

#include "engine/feeds/WatchFeed.h"
#include "engine/feeds/WatchJournal.h"

#include <QSize>
#include <QString>
#include <QStringList>

class PageOutput;
class PageRun;
struct BatchOptions;

// A folder watched from the command line, which carries on where its last run stopped. What it
// has dealt with and the page it was building are kept beside the pages, the names in a journal
// and the page in a state file, both hidden and named after the base name, written after every
// file: a run stopped in any way (a signal, a crash, SIGKILL) and started again places every file
// of the folder once. Files that arrived while it was stopped are placed first, oldest first; at
// its very first start, the files already there are left alone unless --existing place is given.
class BatchWatch {
 public:
  BatchWatch(PageRun& run, PageOutput& output, const BatchOptions& options, bool placeExisting, QSize grid, QSize cell);

  // Takes up the kept page and journal, before anything else is placed. Notes for the report
  // (files of the kept page gone) are added to notes.
  void resume(QStringList& notes);
  // Places the files that arrive into the run until SIGINT or SIGTERM (the file being placed is
  // finished first), until the folder goes away, or until a page cannot be written. Says on
  // stderr, unless quiet, what it watches. The reason when the folder cannot be watched.
  QString watchUntilStopped();
  bool folderGone() const { return folderGone_; }
  // How many files had arrived complete and were not placed when the watch stopped: the next
  // start places them.
  qsizetype waiting() const { return waiting_; }
  // Keeps the page being built, once the run has saved it as it stands.
  void keepPage();

 private:
  QString relativeName(const QString& path) const;
  void fileDone(const QString& path);
  qsizetype stillWaiting() const;

  PageRun& run_;
  PageOutput& output_;
  const BatchOptions& options_;
  bool placeExisting_;
  QSize grid_, cell_;
  QString folder_, statePath_, journalPath_;
  WatchFeed feed_;
  WatchJournal journal_;
  std::optional<QSet<QString>> known_;
  QSet<QString> dealtWith_;  // names known at the start and dealt with since
  QSet<QString> beingWritten_;  // names still being written when the watch stopped
  bool folderGone_ = false;
  qsizetype waiting_ = 0;
  qsizetype leftAlone_ = 0;  // pictures there at a first start, left alone
};
