#pragma once

#include "engine/watch/WatchSession.h"
#include "engine/watch/WatchedPage.h"

#include <QSize>
#include <QString>
#include <QStringList>

class PageOutput;
class PageRun;
struct BatchOptions;

// A folder watched from the command line, which carries on where its last run stopped. What it
// has dealt with and the page it was building are kept beside the pages, the names in a journal
// and the page in a state file, both hidden and named after the base name: a run stopped in any
// way (a signal, a crash, SIGKILL) and started again places every file of the folder once. Files
// that arrived while it was stopped are placed first, oldest first; at its very first start, the
// files already there are left alone unless --existing place is given.
class BatchWatch : private WatchedPage {
 public:
  BatchWatch(PageRun& run, PageOutput& output, const BatchOptions& options, bool placeExisting, QSize grid, QSize cell);

  // Takes up the kept page and opens the journal, before anything else is placed. Notes for the
  // report (files of the kept page gone) are added to notes. The reason when the watch cannot
  // keep its journal.
  QString resume(QStringList& notes);
  // Places the files that arrive into the run until SIGINT, SIGTERM or SIGHUP (the file being
  // placed is finished first), until the folder goes away, or until a page, the kept page or the
  // journal cannot be written. Says on stderr, unless quiet, what it watches. The reason when the
  // folder cannot be watched.
  QString watchUntilStopped();
  bool folderGone() const { return session_.folderGone(); }
  // Why the watch ended by itself when what keeps its files safe could not be written.
  const QString& failure() const { return session_.failure(); }
  // How many files had arrived complete and were not placed when the watch stopped: the next
  // start places them.
  qsizetype waiting() const { return waiting_; }
  // Keeps the page being built for the next start, once the run has ended; the reason on
  // failure. A partly filled page saved into a PDF is done with: the next start begins the next.
  QString keepPage(bool partialPageSaved);

 private:
  Placed place(const QString& path) override;
  PageState state() const override;

  PageRun& run_;
  PageOutput& output_;
  const BatchOptions& options_;
  QSize grid_, cell_;
  QString statePath_;
  WatchSession session_;
  qsizetype waiting_ = 0;
};
