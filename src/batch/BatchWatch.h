#pragma once

#include <QString>

class PageFiles;
class PageRun;

// How a watch from the command line ended.
struct BatchWatchEnd {
  QString problem;          // the folder could not be watched; nothing was placed from it
  bool folderGone = false;  // the folder was removed or renamed during the watch
};

// Places the files that arrive in folder into the run until SIGINT or SIGTERM (the file being
// placed is finished first), until the folder goes away, or until a page cannot be written. The
// run's own pages, written through files, are never placed. Says on stderr, unless quiet, what
// it watches.
BatchWatchEnd watchUntilStopped(PageRun& run, PageFiles& files, const QString& folder, bool quiet);
